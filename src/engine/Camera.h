#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace fry {

// The orthographic world camera. orthographicSize is half the view's height in world
// units; the view is centred on the camera's position. Screen points are in pixels of
// the logical screen; a screen point's z is the distance from the camera.
class Camera : public Component {
  public:
    float orthographicSize = 5.0f;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    // The scene's main camera, or null.
    static Camera* main();
    // Conversions through the main camera, or a default camera at (0, 0, -10) when the
    // scene has none.
    static Vec3 WorldFromScreen(Vec3 screen);
    static Vec3 ScreenFromWorld(Vec3 world);
    // Where a finger touches an object: the centre of its rectangle for interface objects,
    // its position through the main camera for world objects; logical screen pixels.
    static Vec2 ScreenCentreOf(const GameObject* object);
};

}  // namespace fry
