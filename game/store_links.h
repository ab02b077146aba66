#pragma once
// The store pages that the menus' buttons open in the browser or the store app: the game's own
// page (rate us), the maker's developer page (more games) and the two promoted games. The paths and
// query keys are fixed; the host and the maker's identifiers are settings of the scene, a
// StorePages value on each component that links (defaults below). Query values are percent-encoded,
// and only http and https addresses are ever opened (Application::OpenURL). Main thread only.

#include <string>

namespace game {

struct StorePages {
    std::string host = "play.google.com";
    std::string developerId = "Tarvolen";
    std::string quorranId = "com.tarvolen.quorran";
    std::string velistoId = "com.tarvolen.velisto";
};

namespace StoreLinks {

// The game's store identifier, which its own page shows.
inline constexpr const char* kAppId = "com.tarvolen.drive";

// "https://<host>/store/apps/details?id=com.tarvolen.drive"
std::string RateUsUrl(const StorePages& pages);
// "https://<host>/store/apps/dev?id=<developerId>&hl=en"
std::string MoreGamesUrl(const StorePages& pages);
// "https://<host>/store/apps/details?id=<quorranId>" and the same with <velistoId>
std::string QuorranUrl(const StorePages& pages);
std::string VelistoUrl(const StorePages& pages);

}  // namespace StoreLinks
}  // namespace game
