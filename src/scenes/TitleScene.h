#pragma once

#include "scenes/ElementIds.h"

namespace fry {

class GameObject;
class Runtime;
class TransitionManager;

// The title scene "Title": background, logo, the "touch to start" line and a full-screen
// touch that starts the game; and the managers that live for the whole run, made with the
// first scene (a later load of it brings copies that remove themselves): the save manager,
// the quest chain, the scene transitions with their overlay, music, sound effects, the frame
// rate, the game services, the rewarded video, the routine host and the remote log.
class TitleScene {
  public:
    // The title screen: the whole screen is the touch that starts the game.
#define FRYSHOP_TITLE_SCENE_ELEMENTS(X) \
    X(TitleCanvas)                      \
    X(Background)                       \
    X(Logo)                             \
    X(LogoName)                         \
    X(LogoShadow)                       \
    X(TouchBand)                        \
    X(TouchToStart)                     \
    X(TouchButton)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_TITLE_SCENE_ELEMENTS)

    static constexpr const char* kName = "Title";
    // The badge without a name, for a language that has no logo of its own.
    static constexpr const char* kEmblem = "Title/logo_emblem";
    // The transition overlay is drawn above every other canvas.
    static constexpr int kOverlaySortingOrder = 1000;

    // Registers the scene under kName.
    static void Register(Runtime& rt);
    static void Build(Runtime& rt);

    // The persistent managers alone (the title builds them; a test or tool may too).
    static void BuildManagers(Runtime& rt);
    static TransitionManager* BuildTransitionManager(Runtime& rt);
};

}  // namespace fry
