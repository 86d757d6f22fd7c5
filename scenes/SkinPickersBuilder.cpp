/*
 * Builds the objects through which a skin is chosen and worn: a flat strip of pages on a canvas, a
 * 3D stage of pages, a decoration for the menu, and a picker tied to a given player. The flat and
 * 3D builders take the same path: they make the swiper, hand it to the picker, then add one page
 * per catalogue model in catalogue order. Both need a catalogue that is not null. Components are
 * wired by setting their fields after AddComponent, and the Built structs give the caller pointers
 * to the parts.
 */
#include "scenes/SkinPickersBuilder.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "menus/PageSwiper.h"
#include "menus/PageSwiper3D.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterAnimControllerIniter.h"
#include "monster/MonsterAnimateController.h"
#include "monster/MonsterController.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/MenuTapReaction.h"
#include "progression/ModelPicker3D.h"
#include "progression/MonsterModelView.h"
#include "progression/MonsterModelView3D.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerModelPicker.h"
#include "progression/RandomModelPicker.h"
#include "progression/SkinUnlockAnimation.h"
#include "progression/SkinUnlockPresenter.h"
#include "progression/TemplateCollection.h"
#include "scenes/GameContent.h"
#include "scenes/OfferPanelBuilder.h"

namespace ma {

namespace {

// The flat pages sit this far above the screen's centre, between the rank above them and the
// offers and the play button below.
constexpr float kFlatPagesRaise = 150.0f;
constexpr Vector2 kIconSize{160.0f, 160.0f};
constexpr Vector2 kProgressSize{300.0f, 80.0f};
// Negative is down, just as the raise of the pages is positive for up.
constexpr float kProgressBelowCentre = -300.0f;
// The arrows of the 3D stage, left and right of the screen's centre.
constexpr float kArrowOffset = 440.0f;
// The 3D pages: a model stands on the page's origin inside a sphere that takes its taps; the
// stage's backdrop, behind the models as the camera sees them, takes the drags between them.
constexpr float kModelRadius = 1.2f;
// The tap sphere reaches up to 2 * 1.2 = 2.4, so the label floats 0.6 above it.
constexpr float kLabelHeight = 3.0f;
constexpr float kStageHeight = 4.0f;
constexpr float kBackdropDepth = 0.5f;
// With a depth of 0.5 the backdrop's near face lies at 1.75, behind the tap spheres, which reach
// 1.2 from the pages' origin. Bringing it closer than that would let it cut into them and compete
// for their presses.
constexpr float kBackdropDistance = 2.0f;
// Behind the stage, to one side.
constexpr Vector3 kDecorationPosition{-4.0f, 0.0f, 6.0f};

// The RectTransform is there before the object is returned, so callers can fetch it and use it
// without a null check.
SceneObject& CreateRect(Scene& scene, SceneObject& parent, const std::string& name, Vector2 size) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<RectTransform>().SetSizeDelta(size);
    return object;
}

// One page: the glow behind the picture, the silhouette over it, the lock and the percentage.
MonsterModelView& BuildFlatPage(Scene& scene, SceneObject& strip, Vector2 size, std::size_t index) {
    SceneObject& page = CreateRect(scene, strip, "skin page " + std::to_string(index + 1), size);
    // Pages lie side by side, one page width apart: at a width of 800 they stand at 0, 800 and
    // 1600.
    page.GetComponent<RectTransform>()->SetAnchoredPosition(
        {size.x * static_cast<float>(index), 0.0f});
    auto& view = page.AddComponent<MonsterModelView>();
    // Nothing but the order of creation sets which picture lies over which, so these children have
    // to stay in this sequence.
    view._glowIcon = &CreateRect(scene, page, "glow", size).AddComponent<Image>();
    view._normal = &CreateRect(scene, page, "picture", size).AddComponent<Image>();
    auto& shadow = CreateRect(scene, page, "silhouette", size).AddComponent<Image>();
    // A vertical fill lets the view show just a part of the silhouette, cut across its height; the
    // amount is not set here.
    shadow.SetType(Image::Type::Filled);
    shadow.SetFillMethod(Image::FillMethod::Vertical);
    view._shadow = &shadow;
    view._lockIcon = &CreateRect(scene, page, "lock", kIconSize).AddComponent<Image>();
    SceneObject& progress = CreateRect(scene, page, "progress", kProgressSize);
    progress.GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, kProgressBelowCentre});
    auto& text = progress.AddComponent<Text>();
    text.SetAlignment(TextAlignment::MiddleCenter);
    view._unlockProgress = &text;
    return view;
}

// The monster the flat menu dresses: no body, no points, only its model and animations.
MonsterController& BuildMenuMonster(Scene& scene) {
    SceneObject& monster = scene.CreateObject("menu monster");
    monster.AddComponent<MonsterAnimateController>();
    auto& changer = monster.AddComponent<ModelChanger>();
    auto& hub = monster.AddComponent<MonsterController>();
    // The model changer is the one part wired to the hub, so code that is handed this monster
    // cannot count on the hub's other references.
    hub._modelChanger = &changer;
    return hub;
}

// The effect is described and not yet created: the lambda fills in the root when the template is
// instantiated. It captures nothing, so the template can outlive this call.
Template BottleBreak() {
    return Template{"bottle break", [](SceneObject& root) {
                        root.AddComponent<ParticleEffect>().playOnAwake = true;
                        root.transform().SetLocalEulerAngles({-90, 0, 0});
                    }};
}

// A kinematic body without gravity is moved by code and not by forces, so the stage and its pages
// stay where they are put while their colliders can still be hit.
Rigidbody& AddMovingBody(SceneObject& object) {
    auto& body = object.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    return body;
}

MonsterModelView3D& BuildStagePage(Scene& scene, SceneObject& stage, const SkinPickersSetup& setup,
                                   std::size_t index) {
    SceneObject& page = scene.CreateObject("skin page " + std::to_string(index + 1), &stage);
    page.transform().SetLocalPosition(
        {setup.picker.stagePageWidth * static_cast<float>(index), 0.0f, 0.0f});
    // Its own body, so a press on the model finds the page and not the stage.
    AddMovingBody(page);
    auto& taps = page.AddComponent<SphereCollider>();
    taps.radius = kModelRadius;
    // Raising the centre by the radius rests the sphere on the page's origin, so it spans heights
    // 0 to 2.4 around the standing model.
    taps.center = {0.0f, kModelRadius, 0.0f};
    auto& animate = page.AddComponent<MonsterAnimateController>();
    page.AddComponent<MonsterAnimControllerIniter>();
    auto& tap = page.AddComponent<MenuTapReaction>();
    // The reaction gets the controller of its own page, so a tap animates the model that was
    // tapped and not its neighbours.
    tap._animateController = &animate;

    // The liquid hangs under the bottle, so whatever moves or hides the bottle takes it along. The
    // model point and the label are children of the page itself and are not affected.
    SceneObject& bottle = scene.CreateObject("bottle", &page);
    SceneObject& liquid = scene.CreateObject("liquid", &bottle);
    SceneObject& point = scene.CreateObject("model point", &page);
    SceneObject& label = scene.CreateObject("progress", &page);
    label.transform().SetLocalPosition({0.0f, kLabelHeight, 0.0f});

    auto& unlock = page.AddComponent<SkinUnlockAnimation>();
    unlock._bottle = &bottle;
    unlock._vfx = BottleBreak();
    unlock._bottleOpenDuration = setup.picker.bottleOpenDuration;
    unlock._endHeight = setup.picker.bottleEndHeight;

    auto& view = page.AddComponent<MonsterModelView3D>();
    // This is the same object the unlock animation holds as _bottle; if one of them is given
    // another bottle, the other needs it too.
    view._lockedBulb = &bottle;
    view._liquid = &liquid;
    view._modelPositionPoint = &point;
    view._unlockProgress = &label.AddComponent<Text3D>();
    view._tapReaction = &tap;
    view._unlockAnimation = &unlock;
    return view;
}

Button& BuildArrow(Scene& scene, SceneObject& canvas, const std::string& name,
                   const std::string& label, float offset) {
    Button& arrow = BuildButton(scene, canvas, name, label);
    // The arrows share the flat pages' height, so changing that constant moves both.
    arrow.object().GetComponent<RectTransform>()->SetAnchoredPosition({offset, kFlatPagesRaise});
    return arrow;
}

}  // namespace

SkinPickersSetup SkinPickersSetupFrom(const GameContent& content) {
    return {content.skins, content.menu.skinPicker, content.menu.decorations};
}

BuiltFlatSkinPicker BuildFlatSkinPicker(Scene& scene, const SkinPickersSetup& setup,
                                        SceneObject& canvas) {
    BuiltFlatSkinPicker built;
    const Vector2 size = setup.picker.flatPageSize;
    SceneObject& strip = CreateRect(scene, canvas, "skin pages", size);
    strip.GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, kFlatPagesRaise});
    built.swiper = &strip.AddComponent<PageSwiper>();
    built.swiper->_percentThreshold = setup.picker.percentThreshold;
    built.swiper->_easingDuration = setup.picker.easingDuration;
    built.picker = &strip.AddComponent<PlayerModelPicker>();
    built.picker->_playerSkinsInfo = setup.skins.skinsInfo;
    built.picker->_pageSwiper = built.swiper;
    const std::size_t count = setup.skins.catalogue->Models().size();
    for (std::size_t i = 0; i < count; ++i) {
        // A page is built without any model's data. Its position in _modelViews is the only link
        // to a model made here, so pages must be added in catalogue order.
        built.pages.push_back(&BuildFlatPage(scene, strip, size, i));
        built.picker->_modelViews.emplace_back(built.pages.back());
    }
    // The flat menu needs a monster of its own to dress, and the picker is pointed at it on the
    // next line.
    built.monster = &BuildMenuMonster(scene);
    built.picker->_monsterController = built.monster;
    return built;
}

BuiltSkinStage BuildSkinStage(Scene& scene, const SkinPickersSetup& setup, SceneObject& canvas) {
    BuiltSkinStage built;
    const std::size_t count = setup.skins.catalogue->Models().size();
    const float width = setup.picker.stagePageWidth;
    SceneObject& stage = scene.CreateObject("skin stage");
    AddMovingBody(stage);
    auto& backdrop = stage.AddComponent<BoxCollider>();
    // Three pages of width 4 give a backdrop 12 wide, centred at x = 4. It runs from -2 to 10,
    // half a page beyond the centres of the first and last pages at 0 and 8, so a drag on an outer
    // page still lands on it. The count is unsigned and has to be at least 1 for count - 1 to make
    // sense.
    backdrop.size = {width * static_cast<float>(count), kStageHeight, kBackdropDepth};
    backdrop.center = {width * static_cast<float>(count - 1) * 0.5f, kStageHeight * 0.5f,
                       kBackdropDistance};

    // The arrows belong to the canvas and not to the stage, so they stay in place when the stage
    // moves. No click is connected here; the buttons are returned for the caller to use.
    built.previous = &BuildArrow(scene, canvas, "previous skin", "<", -kArrowOffset);
    built.next = &BuildArrow(scene, canvas, "next skin", ">", kArrowOffset);
    built.swiper = &stage.AddComponent<PageSwiper3D>();
    built.swiper->_leftArrow = built.previous->object().GetComponent<Image>();
    built.swiper->_rightArrow = built.next->object().GetComponent<Image>();
    built.swiper->_percentThreshold = setup.picker.percentThreshold;
    built.swiper->_easingDuration = setup.picker.easingDuration;
    // This has to equal the spacing used in BuildStagePage, or a swipe by one page would stop
    // beside the model.
    built.swiper->_pageWidth = width;
    built.swiper->_sensivity = setup.picker.sensivity;
    // Taken from the same count as the page loop below, so the swiper's limit and the pages agree.
    built.swiper->TotalPages = static_cast<std::int32_t>(count);

    built.picker = &stage.AddComponent<ModelPicker3D>();
    built.picker->_playerSkinsInfo = setup.skins.skinsInfo;
    built.picker->_pageSwiper = built.swiper;
    for (std::size_t i = 0; i < count; ++i) {
        built.pages.push_back(&BuildStagePage(scene, stage, setup, i));
        built.picker->_modelViews.emplace_back(built.pages.back());
    }
    // Comes last because it works on the swiper and the picker made above, and it shares both with
    // the stage.
    built.celebration = &stage.AddComponent<SkinUnlockPresenter>();
    built.celebration->_pageSwiper = built.swiper;
    built.celebration->_modelPicker = built.picker;
    return built;
}

RandomModelPicker& BuildDecoration(Scene& scene, const SkinPickersSetup& setup) {
    SceneObject& decoration = scene.CreateObject("menu decoration");
    decoration.transform().SetPosition(kDecorationPosition);
    auto& picker = decoration.AddComponent<RandomModelPicker>();
    // Without a collection the picker is still made and returned, with an empty list of models.
    if (setup.decorations) {
        for (const Template& model : setup.decorations->Templates()) {
            // Each template is instantiated now, under the decoration, so a collection of five
            // puts five objects in the scene for the picker to choose from.
            picker._models.emplace_back(&scene.engine().Instantiate(model, decoration.transform()));
        }
    }
    return picker;
}

PlayerModelPicker& BuildPlayerSkinPicker(Scene& scene, const SkinPickersSetup& setup,
                                         MonsterController& player) {
    // This picker gets no swiper and no page views, just the skins info and the monster to dress.
    // Given the same setup as the menu's pickers, it works from the same skins info as they do.
    auto& picker = scene.CreateObject("player skin").AddComponent<PlayerModelPicker>();
    picker._playerSkinsInfo = setup.skins.skinsInfo;
    picker._monsterController = &player;
    return picker;
}

}  // namespace ma
