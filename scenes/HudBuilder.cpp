/*
 * Assembles the match displays out of scene objects and wires each presenter to the text, picture
 * or data it works on. BuildCanvas makes the root that the joystick, the points display, the level
 * view and the marker creator need. The ring, the nickname, the colour mark and the bite texts
 * hang under a monster instead and follow it through the world. The builders return pointers or
 * references to components that the scene's objects hold, so the HUD structs own nothing.
 */
#include "scenes/HudBuilder.h"

#include <string>

#include "foundations/Billboard.h"
#include "foundations/SpriteRendererPresenter.h"
#include "foundations/TextMeshPresenter.h"
#include "foundations/TextPresenter.h"
#include "hud/CollectedPointsPresenter.h"
#include "hud/FloatingText.h"
#include "hud/LevelProgressBar.h"
#include "hud/LevelProgressPresenter.h"
#include "hud/LevelProgressView.h"
#include "hud/Marker.h"
#include "hud/MarkerCreator.h"
#include "hud/PointsAmountOutput.h"
#include "match/ColorPresenter.h"
#include "match/NickNamePresenter.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "monster/NewJoystickHandler.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameContent.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {

// Canvas units.
constexpr Vector2 kJoystickRingSize{260.0f, 260.0f};
constexpr Vector2 kJoystickKnobSize{110.0f, 110.0f};
constexpr float kHudMargin = 40.0f;

// Monster-local, so the labels stay over the head and the ring at the feet as it grows.
constexpr Vector3 kNicknamePosition{0.0f, 2.6f, 0.0f};
// Above the nickname by 0.6 local units, so the two labels stay apart at each size of the monster.
constexpr Vector3 kColorMarkPosition{0.0f, 3.2f, 0.0f};
constexpr Vector3 kRingPosition{0.0f, -0.9f, 0.0f};
constexpr float kRingSize = 2.6f;
// The ring shader draws the arc from this property, 360 for an empty ring; a new ring starts
// empty.
constexpr const char* kArcProperty = "_Arc1";
constexpr float kEmptyArc = 360.0f;

// A marker: the arrow, the bot's points beside their icon, and the flame, hidden until lit.
constexpr Vector2 kMarkerArrowSize{90.0f, 90.0f};
constexpr Vector2 kMarkerIconSize{36.0f, 36.0f};
// Offsets run from the arrow's centre. The arrow covers -45 to 45 in height, the icon -88 to -52
// and the points -130 to -90, so these three do not overlap. The flame covers 30 to 90 and laps
// over the arrow's upper edge by 15.
constexpr Vector2 kMarkerIconPosition{0.0f, -70.0f};
constexpr Vector2 kMarkerPointsSize{120.0f, 40.0f};
constexpr Vector2 kMarkerPointsPosition{0.0f, -110.0f};
constexpr Vector2 kMarkerFlameSize{60.0f, 60.0f};
constexpr Vector2 kMarkerFlamePosition{0.0f, 60.0f};

// The name serves twice, as the object's name and as the sprite's, so renaming a part also changes
// the picture it asks for. The part is anchored and pivoted at the centre, which makes `position`
// an offset from the middle of the root.
Image& AddMarkerPart(SceneObject& root, const std::string& name, Vector2 position, Vector2 size) {
    SceneObject& part = root.scene().CreateObject(name, &root);
    AddRect(part, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    Image& image = AddPicture(part, Color::white());
    image.SetSprite(Sprite{name});
    return image;
}

// The template holds a recipe that runs when a marker is made, after this function has returned.
// The padding is therefore captured by value.
Template MarkerTemplate(Vector4 padding) {
    return Template{
        "marker", [padding](SceneObject& root) {
            // Placed by its pivot, in screen pixels, from the lower left corner.
            AddRect(root, {0, 0}, {0.5f, 0.5f}, {}, kMarkerArrowSize);
            auto& marker = root.AddComponent<Marker>();
            marker._padding = padding;
            marker._arrowIcon = &AddMarkerPart(root, "marker arrow", {}, kMarkerArrowSize);
            marker._pointsIcon =
                &AddMarkerPart(root, "marker points icon", kMarkerIconPosition, kMarkerIconSize);
            marker._flame =
                &AddMarkerPart(root, "marker flame", kMarkerFlamePosition, kMarkerFlameSize);
            // The whole object is switched off, not just its picture, so lighting the flame means
            // activating the object.
            marker._flame->object().SetActive(false);
            SceneObject& points = root.scene().CreateObject("marker points", &root);
            AddRect(points, {0.5f, 0.5f}, {0.5f, 0.5f}, kMarkerPointsPosition, kMarkerPointsSize);
            marker._pointsTextField = &points.AddComponent<Text>();
        }};
}

// Puts the text and its presenter on the same object. Callers hand the presenter on as their
// output field and never touch the text itself.
TextMeshPresenter& AddWorldText(SceneObject& object) {
    auto& presenter = object.AddComponent<TextMeshPresenter>();
    presenter._textMesh = &object.AddComponent<Text3D>();
    return presenter;
}

// One material serves all the rings: the first call creates it under its name and later calls find
// it there. The empty arc is set at creation alone, so building another ring does not reset the
// shared value.
Material& RingMaterial(Engine& engine) {
    if (Material* found = engine.assets().Find<Material>("level ring")) return *found;
    Material& material = engine.assets().Create<Material>("level ring");
    material.SetFloat(kArcProperty, kEmptyArc);
    return material;
}

LevelProgressBar& BuildLevelRing(Scene& scene, SceneObject& monster) {
    SceneObject& ring = scene.CreateObject("level ring", &monster);
    ring.transform().SetLocalPosition(kRingPosition);
    // A quarter turn about x lays the upright sprite flat on the ground.
    ring.transform().SetLocalEulerAngles({90, 0, 0});
    ring.transform().SetLocalScale({kRingSize, kRingSize, kRingSize});
    auto& sprite = ring.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite{"level ring"});
    sprite.SetSharedMaterial(&RingMaterial(scene.engine()));
    auto& bar = ring.AddComponent<LevelProgressBar>();
    bar._progressBar = &sprite;
    // Must be the property that RingMaterial sets, or the bar would drive a value other than the
    // one the ring starts with.
    bar._fillProperty = kArcProperty;
    return bar;
}

// Anchored and pivoted at the canvas's top left corner, hence the negative y margin, which moves
// the view down into the screen.
LevelProgressView& BuildLevelView(Scene& scene, SceneObject& canvas) {
    SceneObject& o = scene.CreateObject("level view", &canvas);
    AddRect(o, {0, 1}, {0, 1}, {kHudMargin, -kHudMargin}, {320, 60});
    auto& view = o.AddComponent<LevelProgressView>();
    SceneObject& number = scene.CreateObject("level number", &o);
    AddRect(number, {0, 0.5f}, {0, 0.5f}, {}, {60, 60});
    view._levelNumber = &AddUiText(number);
    SceneObject& fill = scene.CreateObject("level fill", &o);
    // The number takes the first 60 units of the row. The bar starts at 70, leaving a gap of 10,
    // and its 250 units end at 320, the full width of the view. Changing one of these widths means
    // adjusting the others.
    AddRect(fill, {0, 0.5f}, {0, 0.5f}, {70, 0}, {250, 24});
    Image& bar = AddPicture(fill, Color::white());
    // A filled picture shows a share of itself, so progress changes the fill and not the size of
    // the rect.
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    view._progressBar = &bar;
    return view;
}

// The counter is kept by address, so it has to outlive the display or go with the same scene.
PointsAmountOutput& BuildPointsDisplay(Scene& scene, SceneObject& canvas,
                                       MonsterPointsCounter& counter, float countUpSeconds) {
    SceneObject& o = scene.CreateObject("points", &canvas);
    AddRect(o, {0.5f, 1}, {0.5f, 1}, {0, -kHudMargin}, {300, 80});
    auto& output = o.AddComponent<PointsAmountOutput>();
    output._pointsCounter = &counter;
    output._textPresenter = &AddUiText(o);
    output._counterDuration = countUpSeconds;
    return output;
}

}  // namespace

SceneObject& BuildCanvas(Scene& scene) {
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    return canvas;
}

NewJoystickHandler& BuildJoystick(Scene& scene, SceneObject& canvas) {
    SceneObject& area = scene.CreateObject("joystick area", &canvas);
    auto& rect = area.AddComponent<RectTransform>();
    // Anchors at opposite corners with a size delta of zero make the area exactly as large as the
    // canvas, whatever its size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    // Invisible, but the picture that catches the presses.
    area.AddComponent<Image>().SetColor(Color::clear());
    auto& handler = area.AddComponent<NewJoystickHandler>();

    SceneObject& ring = scene.CreateObject("joystick", &area);
    AddRect(ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kJoystickRingSize);
    AddPicture(ring, Color::white().WithAlpha(0.5f));
    // A child of the ring, so the knob moves along when the ring is moved and its own position is
    // an offset from the ring's centre.
    SceneObject& knob = scene.CreateObject("knob", &ring);
    AddRect(knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kJoystickKnobSize);
    AddPicture(knob, Color::white());
    return handler;
}

// Needs a monster with its object and hub set, since both are used unchecked. Its
// LevelProgressPresenter is optional: without one the ring is still built and returned, but
// nothing is linked to it.
MonsterHud BuildMonsterHud(Scene& scene, const BuiltMonster& monster) {
    MonsterHud hud;
    SceneObject& o = *monster.object;
    hud.levelRing = &BuildLevelRing(scene, o);
    if (auto* presenter = o.GetComponent<LevelProgressPresenter>()) {
        presenter->_levelProgressBar = hud.levelRing;
    }
    // The nickname and the colour mark share this one identity, so both labels speak for the same
    // monster.
    MonsterUI* identity = monster.hub->MonsterUI();

    SceneObject& label = scene.CreateObject("nickname", &o);
    label.transform().SetLocalPosition(kNicknamePosition);
    label.AddComponent<Billboard>();
    hud.nickname = &label.AddComponent<NickNamePresenter>();
    hud.nickname->_textField = &AddWorldText(label);
    hud.nickname->_monsterUI = identity;

    SceneObject& mark = scene.CreateObject("colour mark", &o);
    mark.transform().SetLocalPosition(kColorMarkPosition);
    mark.AddComponent<Billboard>();
    auto& sprite = mark.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite{"colour mark"});
    // The colour reaches the sprite in two steps: ColorPresenter passes it to this painter, and
    // the painter holds the sprite renderer.
    auto& painter = mark.AddComponent<SpriteRendererPresenter>();
    painter._spriteRenderer = &sprite;
    hud.colorMark = &mark.AddComponent<ColorPresenter>();
    hud.colorMark->_uiSpritePresenter = &painter;
    hud.colorMark->_monsterUI = identity;
    return hud;
}

// The player's counter must be set, as it is dereferenced here. The monster's ring is not made
// here: BuildMonsterHud makes it and joins it to the same LevelProgressPresenter through another
// field.
PlayerHud BuildPlayerHud(Scene& scene, SceneObject& canvas, const BuiltMonster& player,
                         const HudContent& setup) {
    PlayerHud hud;
    hud.points = &BuildPointsDisplay(scene, canvas, *player.counter, setup.pointsCountUpSeconds);
    hud.levelView = &BuildLevelView(scene, canvas);
    if (auto* presenter = player.object->GetComponent<LevelProgressPresenter>()) {
        presenter->_progressView = hud.levelView;
    }
    hud.bites = &BuildBiteTexts(scene, *player.object, setup.bites);
    return hud;
}

MarkerCreator& BuildMarkerCreator(SceneObject& canvas, const MarkerSettings& settings) {
    auto& creator = canvas.AddComponent<MarkerCreator>();
    // No marker is built yet; the creator receives the template with the padding already bound to
    // it.
    creator._marker = MarkerTemplate(settings.padding);
    return creator;
}

// Creates the whole pool up front, `texts` objects numbered from 0. The presenter receives what
// varies with the points, while each text receives its own flight: end position, end scale and
// duration.
CollectedPointsPresenter& BuildBiteTexts(Scene& scene, SceneObject& monster,
                                         const BiteTextSettings& settings) {
    SceneObject& root = scene.CreateObject("bite texts", &monster);
    auto& presenter = root.AddComponent<CollectedPointsPresenter>();
    presenter._prefix = settings.prefix;
    presenter._postfix = settings.postfix;
    presenter._minScale = settings.minScale;
    presenter._maxScale = settings.maxScale;
    presenter._pointsAmountGradient = settings.gradient;
    presenter._maxPointsAmount = settings.maxPoints;
    presenter._triesAmount = settings.tries;
    // The texts stay active with nothing printed: the presenter takes only active children.
    for (int i = 0; i < settings.texts; ++i) {
        SceneObject& o = scene.CreateObject("bite text " + std::to_string(i), &root);
        // Each text starts where its flight begins, at the scale of the smallest bite.
        o.transform().SetLocalPosition(settings.from);
        o.transform().SetLocalScale(settings.minScale);
        auto& text = o.AddComponent<FloatingText>();
        text._outputField = &AddWorldText(o);
        text._endPosition = settings.to;
        text._endScale = settings.endScale;
        text._duration = settings.seconds;
        o.AddComponent<Billboard>();
    }
    return presenter;
}

}  // namespace ma
