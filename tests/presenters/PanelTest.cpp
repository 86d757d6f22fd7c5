/*
 * Checks two levels of showing and hiding. PanelPresenter slides one rectangle between two
 * positions and raises an event at the end, which the fixture counts. UIPanel passes calls on to
 * its elements, switches other objects on and off and then raises its own events. For UIPanel,
 * element calls and panel events go into one list, so a single comparison covers both what
 * happened and in which order.
 */
#include <string>
#include <vector>

#include "foundations/PanelPresenter.h"
#include "foundations/UIPanel.h"
#include "platform/ui/RectTransform.h"
#include "presenters/PresenterScene.h"

namespace ma {
namespace {

// Global because the probe and the panel listeners, which capture nothing, both write to it. Build
// empties it so that no entries carry over from an earlier test.
std::vector<std::string> calls;

// A UI element that records its calls and whether its object was active when shown.
struct ProbeElement : UIElement {
    void Show() override {
        calls.push_back(std::string("show:") + (object().activeSelf() ? "active" : "inactive"));
    }
    void Hide() override { calls.push_back("hide"); }
};

// The slide takes 0.5 s, which is 25 frames. The hold in the constructor lasts until its end, so
// the presenter is created with its positions and duration in place.
class PanelPresenterTest : public PresenterScene {
protected:
    PanelPresenterTest() {
        SceneObject& o = Object("panel");
        Engine::LifecycleHold hold(engine);
        rect = &o.AddComponent<RectTransform>();
        presenter = &o.AddComponent<PanelPresenter>();
        presenter->_fromPosition = {0, -500, 0};
        presenter->_toPosition = {0, 200, 0};
        presenter->_duration = 0.5f;
        presenter->Showed.AddListener([this] { ++showed; });
        presenter->Hid.AddListener([this] { ++hid; });
    }

    RectTransform* rect;
    PanelPresenter* presenter;
    int showed = 0;
    int hid = 0;
};

// After 12 of the 25 frames the panel has moved but Showed has not been raised; the 25th frame
// brings the exact end position and the event. Game time is paused, so the slide must use real
// time.
TEST_F(PanelPresenterTest, ShowActivatesAndSlidesOnRealTimeThenRaisesShowed) {
    rect->SetAnchoredPosition3D(presenter->_fromPosition);
    presenter->object().SetActive(false);
    Pause();
    presenter->Show();
    EXPECT_TRUE(presenter->object().activeSelf());
    Frames(12);
    EXPECT_GT(rect->anchoredPosition().y, -500.0f);
    EXPECT_EQ(showed, 0);
    Frames(13);
    EXPECT_EQ(rect->anchoredPosition3D(), presenter->_toPosition);
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(hid, 0);
}

// Hide comes 0.2 s into the slide. If the first slide went on, it would raise Showed and pull the
// panel towards the other position.
TEST_F(PanelPresenterTest, HideDuringShowStopsTheSlideAndOnlyHidIsRaised) {
    presenter->Show();
    Frames(10);
    presenter->Hide();
    Frames(50);
    EXPECT_EQ(showed, 0);
    EXPECT_EQ(hid, 1);
    EXPECT_EQ(rect->anchoredPosition3D(), presenter->_fromPosition);
    EXPECT_TRUE(presenter->object().activeSelf()) << "hiding keeps the object active";
}

// Each call replaces the slide before it, and a replaced slide raises no event. Only the final
// Show is reported, once.
TEST_F(PanelPresenterTest, TheLastOfManyCallsWins) {
    presenter->Show();
    Frames(3);
    presenter->Hide();
    Frames(3);
    presenter->Show();
    Frames(50);
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(hid, 0);
    EXPECT_EQ(rect->anchoredPosition3D(), presenter->_toPosition);
}

class UIPanelTest : public PresenterScene {
protected:
    // The hold ends when Build returns, so the panel is created with its lists, start setting and
    // listeners complete. The start state is applied in the first frame, so tests run one before
    // checking it.
    void Build(bool showOnStart) {
        calls.clear();
        SceneObject& root = Object("panel");
        SceneObject& elementObject = Object("element", &root);
        other = &Object("decoration", &root);
        Engine::LifecycleHold hold(engine);
        panel = &root.AddComponent<UIPanel>();
        element = &elementObject.AddComponent<ProbeElement>();
        panel->_uIElements = {element, nullptr};  // a missing entry is passed over
        panel->_otherUIElements = {other};
        panel->_showOnStart = showOnStart;
        panel->Showed.AddListener([] { calls.push_back("Showed"); });
        panel->Hid.AddListener([] { calls.push_back("Hid"); });
    }

    UIPanel* panel;
    ProbeElement* element;
    SceneObject* other;
};

// Elements are deactivated directly at the start, without a call to their Hide, so the list holds
// only the panel's own event.
TEST_F(UIPanelTest, HiddenOnStartDeactivatesEverythingAndRaisesHidBeforeTheFirstFrame) {
    Build(false);
    EXPECT_TRUE(calls.empty()) << "nothing happens at creation";
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"Hid"}) << "no hide animation is asked for";
    EXPECT_FALSE(element->object().activeSelf());
    EXPECT_FALSE(other->activeSelf());
}

TEST_F(UIPanelTest, ShowActivatesEachElementBeforeShowingItThenTheOthersThenRaisesShowed) {
    Build(false);
    Frames(1);
    // Drops the Hid entry from the start, so the list shows only what Show causes.
    calls.clear();
    panel->Show();
    EXPECT_EQ(calls, (std::vector<std::string>{"show:active", "Showed"}));
    EXPECT_TRUE(other->activeSelf());

    calls.clear();
    panel->Hide();
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "Hid"}));
    EXPECT_TRUE(element->object().activeSelf()) << "elements hide themselves";
    EXPECT_FALSE(other->activeSelf());
}

TEST_F(UIPanelTest, ShownOnStartByDefault) {
    Build(true);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"show:active", "Showed"}));
}

}  // namespace
}  // namespace ma
