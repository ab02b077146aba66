#pragma once
// UI test scaffolding: a booted engine (core_fixture.h; the UI area's frame hooks come with it), and
// builders for canvases and controls placed in screen pixels.

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/core_fixture.h"

namespace ui_test {

class UiTest : public core_test::CoreTest {
  public:
    static engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }

    // A child element with an Image, its centre at `centre` (canvas units from the canvas centre).
    static engine::GameObject& MakeImage(engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 centre, engine::Vector2 size = {200.0f, 100.0f}) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetParent(&parent.transform(), false);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        object.AddComponent<engine::Image>();
        return object;
    }

    // A button counting its clicks.
    static engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                                      engine::Vector2 centre, int& clicks) {
        engine::GameObject& object = MakeImage(parent, name, centre);
        engine::Button& button = object.AddComponent<engine::Button>();
        button.onClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
};

}  // namespace ui_test
