/*
 * Builds store addresses from the host and ids in StorePages, afresh on each call. The three game
 * pages go through DetailsUrl and differ only in the id; the developer page has its own path and a
 * second query parameter.
 */
#include "game/store_links.h"

#include "platform/app/url_builder.h"
#include "platform/scene/reflection.h"

namespace game::StoreLinks {
namespace {

constexpr const char* kDetailsPath = "/store/apps/details";

// Registered as a struct so that a component can hold it as a scene data field, as Rateuss does.
const auto registration = engine::RegisterStruct<StorePages>("StorePages")
                              .Field("host", &StorePages::host)
                              .Field("developerId", &StorePages::developerId)
                              .Field("quorranId", &StorePages::quorranId)
                              .Field("velistoId", &StorePages::velistoId);

std::string DetailsUrl(const StorePages& pages, const std::string& id) {
    return engine::HttpsUrl(pages.host, kDetailsPath, {{"id", id}});
}

}  // namespace

// `kAppId` is not part of `pages`, so only the host comes from scene data here.
std::string RateUsUrl(const StorePages& pages) {
    return DetailsUrl(pages, kAppId);
}

std::string MoreGamesUrl(const StorePages& pages) {
    return engine::HttpsUrl(pages.host, "/store/apps/dev", {{"id", pages.developerId}, {"hl", "en"}});
}

std::string QuorranUrl(const StorePages& pages) {
    return DetailsUrl(pages, pages.quorranId);
}

std::string VelistoUrl(const StorePages& pages) {
    return DetailsUrl(pages, pages.velistoId);
}

}  // namespace game::StoreLinks
