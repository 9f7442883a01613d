/*
 * Assembles the objects of a scrolling list: a clipping window, a content node inside it that the
 * rows become children of, and a bar at the right edge. Make comes first, since Row needs the list
 * it returns.
 */
#include "scenes/ScrollList.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "scenes/PanelKit.h"
#include "scenes/SceneKit.h"

namespace fry {

ScrollView* ScrollList::Make(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                             Vec2 size) {
    GameObject* view = SceneKit::Node(rt, parent, name, position, size);
    view->AddComponent<RectMask>();
    auto* list = view->AddComponent<ScrollView>();
    list->content = SceneKit::Node(rt, view, "Content", Vec3(), Vec2(size.x, 0.0f));
    list->content->pivot = Vec2(0.5f, 1.0f);
    Color barColor = PanelKit::kMuted;
    barColor.a = 0.6f;
    // In a window 840 wide the bar's centre falls at 420 - 6 - 6 = 408, so it covers 402 to 414.
    list->bar =
        SceneKit::Picture(rt, view, "Bar", Vec3(size.x * 0.5f - kBarMargin - kBarWidth * 0.5f, 0.0f, 0.0f),
                          Vec2(kBarWidth, size.y), "", barColor)
            ->gameObject();
    list->Refresh();
    return list;
}

GameObject* ScrollList::Row(Runtime& rt, ScrollView* list, const std::string& name, float height) {
    GameObject* row =
        SceneKit::Node(rt, list->content, name, Vec3(), Vec2(list->gameObject()->size.x, height));
    row->pivot = Vec2(0.5f, 1.0f);
    list->Refresh();
    return row;
}

}  // namespace fry
