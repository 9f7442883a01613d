/*
 * Makes the templates for the two kinds of customer figure from one shared builder. Each template
 * is a name and a function that assembles a copy: a root with the tag and the customer script, a
 * body with the walking pictures and animators, and hair layers as children of the body. The
 * pictures are loaded by the first copy built and reused by the later ones.
 */
#include "scenes/CustomerTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "scenes/CrowdLimit.h"
#include "sim/CustomerAnimator.h"
#include "sim/CustomerScript.h"
#include "ui/AdvancedAnimator.h"

namespace fry {
namespace {
// In world units, before the body's scale: 120 x 220 pixels at 100 pixels per unit.
constexpr Vec2 kBodySize{1.2f, 2.2f};
// Hair in front of the face, long hair and tails behind the body: a hair's breadth nearer
// or farther than the body, so that a figure's own layers never mix with its neighbours'.
constexpr float kFront = -0.001f;
// A larger z is farther from the camera, so tails lie behind the back hair and both lie behind the
// body.
constexpr float kBack = 0.001f;
constexpr float kTail = 0.002f;

using StyleFrames = std::vector<std::vector<Sprite>>;

// Returns one list of pictures per style, indexed by the style's number, which is also its
// folder's name: male styles come from "Customers/Male/0" to "Customers/Male/6".
std::shared_ptr<const StyleFrames> LoadStyles(bool male) {
    auto styles = std::make_shared<StyleFrames>();
    const int count = male ? CustomerTemplates::kMaleStyles : CustomerTemplates::kFemaleStyles;
    const std::string folder = male ? "Customers/Male/" : "Customers/Female/";
    for (int s = 0; s < count; ++s) {
        styles->push_back(Resources::LoadAllSprites(folder + std::to_string(s)));
    }
    return styles;
}

// Adds one hair sprite under the body, so it takes on the body's rise and scale and needs only its
// depth. No picture is set here.
SpriteRenderer* Layer(Runtime& rt, GameObject* body, const std::string& name, float z) {
    GameObject* o = rt.CreateObject(name, body);
    o->localPosition = Vec3(0.0f, 0.0f, z);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->fallbackSize = kBodySize;
    return sprite;
}
}  // namespace

Template CustomerTemplates::HumanM() {
    return Figure(true);
}

Template CustomerTemplates::HumanF() {
    return Figure(false);
}

Template CustomerTemplates::Figure(bool male) {
    const std::string name = male ? "HumanM" : "HumanF";
    // The walk cycles are looked up once, for every copy the pool makes of this template.
    auto cache = std::make_shared<std::shared_ptr<const StyleFrames>>();
    // The cache is a pointer to a pointer so that copies of this function share it: whichever runs
    // first fills it for all. Each call of Figure starts a new cache.
    return {name, [name, male, cache](Runtime& rt) {
                if (!*cache) {
                    *cache = LoadStyles(male);
                }
                const StyleFrames* styles = cache->get();
                GameObject* root = rt.CreateObject(name);
                root->tag = "customer";
                GameObject* body = rt.CreateObject("Body", root);
                // The picture is centred on the body, so it is lifted by about half its scaled
                // height, 2.2 x 0.55 / 2 = 0.605, to put the feet on the root's position.
                body->localPosition = Vec3(0.0f, kBodyRise, 0.0f);
                body->localScale = Vec3(kBodyScale, kBodyScale, 1.0f);
                auto* bodySprite = body->AddComponent<SpriteRenderer>();
                bodySprite->fallbackSize = kBodySize;
                // Both levels are checked because front() on an empty vector is undefined, and a
                // style may have loaded no pictures.
                if (!styles->empty() && !styles->front().empty()) {
                    bodySprite->sprite = styles->front().front();
                }
                auto* flipBook = body->AddComponent<AdvancedAnimator>();
                flipBook->imageSpeed = 0.0f;
                // Unseen figures walk without turning their pictures.
                if (!rt.showsView()) {
                    flipBook->SetEnabled(false);
                }
                auto* animator = body->AddComponent<CustomerAnimator>();
                animator->styleFrames = *styles;

                auto* customer = root->AddComponent<CustomerScript>();
                customer->isMale = male;
                customer->animator = animator;
                // Male figures get only the front layer; their back and tail fields are left as
                // the script declares them.
                if (!male) {
                    customer->backHair = Layer(rt, body, "BackHair", kBack);
                    customer->tailHair = Layer(rt, body, "TailHair", kTail);
                }
                customer->frontHair = Layer(rt, body, "FrontHair", kFront);
                // The limit only hides pictures, so it is not needed when nothing is drawn. It is
                // added after the hair layers, so its search through the children finds them too.
                if (rt.showsView()) {
                    root->AddComponent<CrowdLimit>();
                }
                return root;
            }};
}

}  // namespace fry
