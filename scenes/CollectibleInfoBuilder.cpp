/*
 * Builds the HUD area that shows destroy bars and the level a collectible asks for.
 * BuildCollectibleInfo lays an area over the canvas and puts a bar creator, a label and a
 * presenter in it, the presenter being wired last because it points at the other two. Bars are not
 * built here: the creator receives a template whose function assembles a bar's view and presenter
 * when it is run.
 */
#include "scenes/CollectibleInfoBuilder.h"

#include "foundations/TextPresenter.h"
#include "hud/CollectibleDestroyBarCreator.h"
#include "hud/CollectibleDestroyPresenter.h"
#include "hud/CollectibleDestroyView.h"
#include "hud/CollectibleInfoPresenter.h"
#include "hud/CollectibleLevelToDestroyView.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameContent.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {

// Canvas units. A bar keeps its half size inside the canvas edges.
constexpr Vector2 kBarSize{120.0f, 18.0f};
constexpr Vector2 kLabelSize{90.0f, 60.0f};
constexpr Color kBarBackground{0.0f, 0.0f, 0.0f, 0.5f};
constexpr Color kTrailColor{1.0f, 0.35f, 0.2f, 1.0f};

// A picture stretched over the whole bar and filled horizontally, so that progress can be shown by
// the filled share without resizing the rectangle. The name serves both the object and its sprite.
Image& AddFill(SceneObject& bar, const char* name, Color color) {
    SceneObject& part = bar.scene().CreateObject(name, &bar);
    AddFullRect(part);
    Image& image = AddPicture(part, color);
    image.SetSprite(Sprite{name});
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    return image;
}

// The settings are captured by value: the function inside the template can run long after the
// setup it was made from is gone.
Template BarTemplate(const CollectibleInfoSettings& settings) {
    return Template{"destroy bar", [settings](SceneObject& root) {
                        // Placed by its pivot, from the lower left corner.
                        AddRect(root, {0, 0}, {0.5f, 0.5f}, {}, kBarSize);
                        auto& view = root.AddComponent<CollectibleDestroyView>();
                        view._followDuration = settings.barFollowSeconds;
                        // The visible bar is a child of its own, so that hiding it leaves the
                        // root, with the view and the presenter on it, active.
                        SceneObject& bar = root.scene().CreateObject("bar", &root);
                        view._parent = &AddRect(bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kBarSize);
                        AddPicture(bar, kBarBackground).SetSprite(Sprite{"destroy bar"});
                        view._secondFillImage = &AddFill(bar, "destroy bar trail", kTrailColor);
                        view._fillImage = &AddFill(bar, "destroy bar fill", Color::white());
                        // Shown when the bar starts.
                        bar.SetActive(false);

                        auto& presenter = root.AddComponent<CollectibleDestroyPresenter>();
                        presenter._collectibleDestroyView = &view;
                        presenter._updateDelay = settings.barRefreshSeconds;
                        // The pivot is at the bar's centre, so half its size is the nearest it may
                        // come to the left and lower edges: with 120 by 18 units, x stays at 60 or
                        // more and y at 9 or more.
                        presenter._minX = kBarSize.x / 2.0f;
                        presenter._minY = kBarSize.y / 2.0f;
                    }};
}

}  // namespace

CollectibleInfoSetup CollectibleInfoSetupFrom(const GameContent& content) {
    return {content.hud.collectibleInfo};
}

BuiltCollectibleInfo BuildCollectibleInfo(Scene& scene, const CollectibleInfoSetup& setup,
                                          SceneObject& canvas) {
    BuiltCollectibleInfo built;
    SceneObject& area = scene.CreateObject("collectible info", &canvas);
    RectTransform& areaRect = AddFullRect(area);

    built.barCreator = &area.AddComponent<CollectibleDestroyBarCreator>();
    // The creator gets the template and, as its canvas, the area's rectangle rather than the
    // canvas object passed in. The area covers the whole canvas, so positions from its lower left
    // corner agree with the canvas's own.
    built.barCreator->_collectibleDestroyPresenter = BarTemplate(setup.settings);
    built.barCreator->_canvas = &areaRect;

    SceneObject& label = scene.CreateObject("level to destroy", &area);
    // The pivot is the middle of the lower edge, so the label stands above the point it is placed
    // at, 45 units to either side.
    AddRect(label, {0, 0}, {0.5f, 0.0f}, {}, kLabelSize);
    built.levelLabel = &label.AddComponent<CollectibleLevelToDestroyView>();
    built.levelLabel->_textPresenter = &AddUiText(label);
    label.SetActive(false);

    built.presenter = &area.AddComponent<CollectibleInfoPresenter>();
    built.presenter->_collectibleLevelToDestroyView = built.levelLabel;
    built.presenter->_destroyBarCreator = built.barCreator;
    built.presenter->_levelShowDuration = setup.settings.levelShowSeconds;
    return built;
}

}  // namespace ma
