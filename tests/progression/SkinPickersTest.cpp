/*
 * Checks how skins are earned, chosen and worn by building a menu or match over stored preferences
 * and driving it with swipes, taps and clicks. The shared fixture seeds the preferences, builds
 * the menu, runs its first frame and records what the flat picker announces; derived fixtures
 * cover the flat pages, a match and the 3D stage. Preferences and content outlive a menu within
 * one test, so a second visit shows what the first left behind. State is seeded before the visit,
 * because building the menu and its first frame already settle the unlock index and the worn skin.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/SizeUpButton.h"
#include "foundations/IntValue.h"
#include "menus/PageSwiper.h"
#include "menus/PageSwiper3D.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterController.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MenuTapReaction.h"
#include "progression/ModelPicker3D.h"
#include "progression/MonsterModelView.h"
#include "progression/MonsterModelView3D.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerModelPicker.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/RandomModelPicker.h"
#include "progression/UnlockRewardBonusPresenter.h"
#include "scenes/MenuScene.h"
#include "support/Finger.h"
#include "support/Printers.h"
#include "support/RecordingServices.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The shipped skins (priced 100, 400, 900, 1600, 2500 and 4000 points) in the menu and the
// location as the game builds them.
class SkinPickersTest : public PublisherServicesTest {
protected:
    MonsterModel& Skin(int index) { return catalogue->_monsterModels[index]; }
    // Gives -1 when nothing is stored under the skin's name, so a skin never written cannot pass
    // for one with 0 points.
    float Points(int index) { return prefs.GetFloat(Skin(index).ModelName(), -1); }
    void SetPoints(int index, float points) { prefs.SetFloat(Skin(index).ModelName(), points); }
    int Stored(const char* key) { return prefs.GetInt(key, -1); }
    // Seeds the three indices a picker starts from. The first is the skin being earned, so the
    // newest finished skin is normally one below it; when lastVisible differs from it, the next
    // picker treats that finished skin as newly unlocked and puts it on.
    void Store(int unlockModel, int lastVisible, int picked) {
        prefs.SetInt("UnlockModel", unlockModel);
        prefs.SetInt("last_visible_unlock_model_id", lastVisible);
        prefs.SetInt("PlayerModel", picked);
    }
    // The skin bonus offers reported so far.
    std::vector<std::string> SkinOffers() const {
        std::vector<std::string> offers;
        for (const std::string& event : analytics.Trace()) {
            // Matching on the word keeps the shop's free upgrade offers out, which land in the
            // same trace.
            if (event.find("skin") != std::string::npos) offers.push_back(event);
        }
        return offers;
    }
    // A visit of the menu in `form`, up to its first frame.
    BuiltMenu& Visit(SkinPickerForm form = SkinPickerForm::Flat) {
        // The form has to be set before BuildMenu reads the content.
        content.menu.skinPicker.form = form;
        AcceptPrivacyPolicy(engine);
        menu = BuildMenu(engine, content);
        if (PlayerModelPicker* picker = menu.flatSkins.picker) {
            // Listening starts before the first frame, so the pick made on arrival is recorded
            // too; tests that care only about later picks clear the events first. On the stage
            // there is no flat picker and nothing is recorded.
            picker->Picked.AddListener([this] { events.push_back("picked"); }, &scope);
            picker->UnlockModelPicked.AddListener([this] { events.push_back("unlock"); }, &scope);
            picker->AfterUnlockModelPicked.AddListener([this] { events.push_back("after"); },
                                                       &scope);
        }
        engine.Frames(1);
        return menu;
    }
    // The strip glides to `page` with a swipe on the flat pages, or a drag over the 3D stage.
    void SwipeTo(int page) {
        const bool flat = menu.flatSkins.swiper != nullptr;
        const int current =
            flat ? menu.flatSkins.swiper->CurrentPage() : menu.skinStage.swiper->CurrentPage();
        const float pixelsPerPage = flat ? 600.0f : 500.0f;
        const int pages = page - current;
        // Half a page less than the distance is enough to land on the target: from page 1 to 3 the
        // drag covers 1.5 pages, 900 pixels on the flat strip and 750 on the stage. Going back,
        // the sign turns and the finger moves right. With no distance to cover, a tenth of a page
        // still makes a drag, which falls back to the same page.
        const float widths = pages > 0 ? pages - 0.5f : (pages < 0 ? pages + 0.5f : 0.1f);
        const Vector2 from = flat ? Vector2(540, 1300) : Vector2(1000, 960);
        Swipe(engine, from, from - Vector2(widths * pixelsPerPage, 0));
        // Lets the glide finish, so the landing has been announced before the test looks.
        engine.Seconds(0.6f);
    }

    Preferences& prefs = engine.preferences();
    // Initialised in order of declaration: the content needs the engine of the base fixture, and
    // the catalogue is taken from the content.
    GameContent content = LoadShippedContent(engine);
    MonsterModelsCollection* catalogue = content.skins.catalogue;
    BuiltMenu menu;
    ListenerScope scope;
    std::vector<std::string> events;
};

class FlatSkinPickerTest : public SkinPickersTest {
protected:
    // Asks the monster in the menu, not the preferences, so a test can tell the skin shown from
    // the skin stored.
    std::string Worn() const {
        return menu.flatSkins.monster->ModelChanger()->currentModel()->name();
    }
    // activeInHierarchy also takes the parents into account, so hiding the panel around the button
    // is enough to make this false.
    bool OfferShown() const { return menu.ads.skinOffer.watch->object().activeInHierarchy(); }
    // Pages count from 1 as the swiper does, skins from 0: page 3 shows skin 2.
    MonsterModelView& Page(int page) const { return *menu.flatSkins.pages[page - 1]; }
};

// Starts from empty preferences. The menu itself fills skin 0 up to its price of 100 points, which
// leaves skin 1 as the one to earn.
TEST_F(FlatSkinPickerTest, AFirstVisitCompletesTheStartingSkinAndWearsIt) {
    Visit();
    EXPECT_EQ(Points(0), 100.0f);
    EXPECT_EQ(Stored("UnlockModel"), 1);
    // Equal to the unlock index: nothing counts as newly unlocked.
    EXPECT_EQ(Stored("last_visible_unlock_model_id"), 1);
    EXPECT_EQ(Stored("PlayerModel"), 0);
    EXPECT_EQ(Worn(), Skin(0).ModelName());
    EXPECT_THAT(events, ElementsAre("picked"));
    EXPECT_EQ(menu.flatSkins.swiper->TotalPages, 6);
    EXPECT_EQ(menu.flatSkins.swiper->CurrentPage(), 1);
    EXPECT_TRUE(SizeUpButton::_isUnlockedModelPicked);
    // The bonus waits for the page of the skin being earned.
    EXPECT_FALSE(OfferShown());
}

// Text, silhouette and lock follow the progress rounded to whole percent: 333 of 900 points is 37
// %, so 0.63 of the silhouette remains. At 0 the lock stands in for the text, and at 100 both are
// gone.
TEST_F(FlatSkinPickerTest, APageShowsTheSilhouetteLeftToEarnAndTheLockUntilAnyIsEarned) {
    struct Row {
        int skin;
        float points;
        float silhouette;
        std::string text;
        bool lock;
    };
    const std::vector<Row> rows = {
        {0, 100, 0, "", false},  {1, 0, 1, "", true}, {2, 333, 0.63f, "37%", false},
        {3, 1592, 0, "", false},  // 99.5 % is shown as complete (a half goes to the even 100)
        {4, 10, 1, "", true},     // 0.4 %
        {5, 6000, 0, "", false},  // beyond the price
    };
    for (const Row& row : rows) SetPoints(row.skin, row.points);
    Visit();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skin);
        const MonsterModelView& page = Page(row.skin + 1);
        EXPECT_EQ(page.monsterModel(), &Skin(row.skin));
        EXPECT_FLOAT_EQ(page._shadow->fillAmount(), row.silhouette);
        EXPECT_EQ(page._unlockProgress->text(), row.text);
        EXPECT_EQ(page._lockIcon->enabled(), row.lock);
        EXPECT_EQ(page._normal->sprite(), Skin(row.skin).UnlockedPicture());
        EXPECT_EQ(page._shadow->sprite(), Skin(row.skin).LockedPicture());
        EXPECT_EQ(page._glowIcon->sprite(), Skin(row.skin).GlowPicture());
    }
}

// Follows one offer through its life: landing on page 2 opens it, landing elsewhere closes it and
// counts one skip, and that skip makes the next bonus 20 percentage points larger.
TEST_F(FlatSkinPickerTest, TheSkinBeingEarnedOffersItsBonusAndLeavingItDeclinesTheOffer) {
    Visit();
    events.clear();
    SwipeTo(2);
    EXPECT_THAT(events, ElementsAre("unlock"));
    EXPECT_TRUE(OfferShown());
    EXPECT_FALSE(SizeUpButton::_isUnlockedModelPicked);
    EXPECT_EQ(Stored("PlayerModel"), 0);
    EXPECT_EQ(Stored("UnlockModel"), 1);
    EXPECT_EQ(Stored("unlock_reward_skips_amount"), 0);
    EXPECT_EQ(Worn(), Skin(0).ModelName());
    engine.Seconds(0.5f);
    // The shop, with no coins, offers its upgrades free as well.
    EXPECT_THAT(SkinOffers(), ElementsAre("ad_offer(reward_type=\"menu_skin_20\")"));

    // A drag too short lands on the same page again: the offer stays, reported once.
    SwipeTo(2);
    EXPECT_THAT(events, ElementsAre("unlock", "unlock"));
    engine.Seconds(0.5f);
    EXPECT_EQ(SkinOffers().size(), 1u);

    SwipeTo(3);
    EXPECT_THAT(events, ElementsAre("unlock", "unlock", "after"));
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Stored("unlock_reward_skips_amount"), 1);
    SwipeTo(1);
    EXPECT_EQ(events.back(), "picked");
    EXPECT_EQ(Stored("unlock_reward_skips_amount"), 1);  // no offer was on the screen
    EXPECT_EQ(Stored("PlayerModel"), 0);

    SwipeTo(2);
    // The bonus component and the text it writes sit on the same object, so the text is reached
    // through it.
    Text* bonus = menu.ads.skinOffer.bonusText->object().GetComponent<Text>();
    EXPECT_EQ(bonus->text(), "+40%");
}

// The unlock index was 1 at the last visit, and skin 1 has since reached its 400 points. The visit
// moves the index to 2, which differs from the last visible 1, and picks the skin below it, 2 - 1
// = 1.
TEST_F(FlatSkinPickerTest, ASkinUnlockedSinceTheLastVisitIsPutOnOnce) {
    Store(1, 1, 0);
    SetPoints(0, 100);
    SetPoints(1, 400);
    Visit();
    EXPECT_EQ(Stored("UnlockModel"), 2);
    EXPECT_EQ(Stored("PlayerModel"), 1);
    EXPECT_EQ(Stored("last_visible_unlock_model_id"), 2);
    EXPECT_EQ(Worn(), Skin(1).ModelName());
    EXPECT_EQ(menu.flatSkins.swiper->CurrentPage(), 2);

    // Skin 0 is now the player's own choice. The last visible index is already 2, so the second
    // visit finds nothing new and leaves that choice alone; without the stored index it would put
    // skin 1 on again.
    SwipeTo(1);
    EXPECT_EQ(Stored("PlayerModel"), 0);
    Visit();
    EXPECT_EQ(Stored("PlayerModel"), 0);
    EXPECT_EQ(Worn(), Skin(0).ModelName());
}

// The unlock index stops at 5, the last of six. Page 6 then shows a skin that is both the unlock
// skin and complete, and completeness decides: the picker announces a pick, not an unlock skin.
TEST_F(FlatSkinPickerTest, WithEverySkinCompleteTheLastPagePutsItOn) {
    for (int i = 0; i < 6; ++i) SetPoints(i, Skin(i).PointsToUnlock());
    Store(5, 5, 0);
    Visit();
    EXPECT_EQ(Stored("UnlockModel"), 5);  // no skin after the last
    events.clear();
    SwipeTo(6);
    EXPECT_THAT(events, ElementsAre("picked"));
    EXPECT_EQ(Stored("PlayerModel"), 5);
    EXPECT_EQ(Worn(), Skin(5).ModelName());
}

// LoadLastUnlockedModel picks the skin below the unlock index, so 3 gives 2 and 5 gives 4. The
// exception is a complete last skin: the index cannot pass 5, so skin 5 is then itself the newest.
TEST_F(FlatSkinPickerTest, TheNewestUnlockedSkinCanBePutOnAtOnce) {
    struct Row {
        int unlockModel;
        bool lastComplete;
        int wears;
    };
    for (const Row& row : {Row{3, false, 2}, Row{5, false, 4}, Row{5, true, 5}}) {
        SCOPED_TRACE(row.unlockModel);
        SetPoints(5, row.lastComplete ? 4000.0f : 0.0f);
        // Equal indices keep the visit from putting on a new skin by itself, so the pick below
        // comes from the call alone. The preferences carry over from row to row and are therefore
        // rewritten each time.
        Store(row.unlockModel, row.unlockModel, 0);
        Visit();
        events.clear();
        menu.flatSkins.picker->LoadLastUnlockedModel();
        EXPECT_THAT(events, ElementsAre("picked"));
        EXPECT_EQ(Stored("PlayerModel"), row.wears);
        EXPECT_EQ(menu.flatSkins.picker->index(), row.wears);
        EXPECT_EQ(Worn(), Skin(row.wears).ModelName());
    }
}

// The offer is taken, not declined: the skips start again from none.
TEST_F(FlatSkinPickerTest, ABonusThatCompletesTheSkinMovesTheUnlockOnAndPutsTheSkinOn) {
    // With one skip on record the bonus is 40 percent: 350 + 0.4 * 400 = 510, past the price of
    // 400.
    SetPoints(1, 350);
    prefs.SetInt("unlock_reward_skips_amount", 1);
    Visit();
    ads.rewardedReady = true;
    services.LoadRewarded();
    SwipeTo(2);
    events.clear();
    menu.ads.skinOffer.watch->Click();
    services.GrantReward();
    EXPECT_EQ(Points(1), 510.0f);  // 40 % of 400
    EXPECT_EQ(Stored("UnlockModel"), 2);
    // The pages are refreshed in place, without a new visit.
    EXPECT_FALSE(Page(2)._lockIcon->enabled());
    EXPECT_EQ(Page(2)._shadow->fillAmount(), 0.0f);
    EXPECT_EQ(Page(3).monsterModel(), &Skin(2));

    // The player is still on the page of the skin that was being earned. Once complete, it is
    // handled like any complete skin: it is picked, and leaving the offer behind is not announced
    // as a decline.
    EXPECT_THAT(events, ElementsAre("picked"));
    EXPECT_EQ(Stored("PlayerModel"), 1);
    EXPECT_EQ(Worn(), Skin(1).ModelName());
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Stored("unlock_reward_skips_amount"), 0);
    // An unlocked skin is worn again: the bigger start is offered.
    EXPECT_TRUE(menu.ads.sizeUp.press->object().activeInHierarchy());
}

// The bonus of 0.2 * 900 = 180 points leaves skin 2 incomplete. The points and the page's text
// change, while the picker stays silent and the index, the worn skin and the offer remain as they
// were.
TEST_F(FlatSkinPickerTest, ABonusShortOfThePriceLeavesTheOfferAndTheWornSkin) {
    Store(2, 2, 0);
    SetPoints(1, 400);
    Visit();
    SwipeTo(3);
    events.clear();
    ads.rewardedReady = true;
    menu.ads.skinOffer.watch->Click();
    services.GrantReward();
    EXPECT_EQ(Points(2), 180.0f);  // 20 % of 900
    EXPECT_EQ(Stored("UnlockModel"), 2);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(Stored("PlayerModel"), 0);
    EXPECT_EQ(Worn(), Skin(0).ModelName());
    EXPECT_TRUE(OfferShown());
    EXPECT_EQ(Page(3)._unlockProgress->text(), "20%");
}

// The bonus adds 0.2 * 4000 = 800 to the 3500 points, which completes skin 5. The unlock index has
// nowhere to go, so the skin has to be put on without the index moving.
TEST_F(FlatSkinPickerTest, TheLastSkinCompletedByABonusIsPutOn) {
    for (int i = 0; i < 5; ++i) SetPoints(i, Skin(i).PointsToUnlock());
    SetPoints(5, 3500);
    Store(5, 5, 0);
    Visit();
    SwipeTo(6);
    EXPECT_TRUE(OfferShown());
    ads.rewardedReady = true;
    menu.ads.skinOffer.watch->Click();
    services.GrantReward();
    EXPECT_EQ(Stored("UnlockModel"), 5);  // no skin after the last
    EXPECT_EQ(Stored("PlayerModel"), 5);
    EXPECT_EQ(Worn(), Skin(5).ModelName());
    EXPECT_FALSE(OfferShown());
}

TEST_F(FlatSkinPickerTest, TheBiggerStartIsOfferedOnlyWhileAnUnlockedSkinIsWorn) {
    Visit();
    // An advertisement is loaded first, so that only the change of page can hide the offer below.
    services.LoadRewarded();
    SceneObject& offer = menu.ads.sizeUp.press->object();
    EXPECT_TRUE(offer.activeInHierarchy());
    SwipeTo(2);
    EXPECT_FALSE(offer.activeInHierarchy());
    SwipeTo(1);
    EXPECT_TRUE(offer.activeInHierarchy());
}

// A match has no pages: its picker only dresses the player.
class MatchSkinTest : public SkinPickersTest {
protected:
    // The picker dresses the player during the location's first frame. The listener goes on before
    // that frame, otherwise the single pick would be missed.
    void Play() {
        layout = PlayerOnlyLayout(engine);
        location = BuildLocation(engine, content, layout);
        location.skinPicker->Picked.AddListener([this] { events.push_back("picked"); }, &scope);
        engine.Frames(1);
    }
    std::string Worn() const {
        return location.player.monster.modelChanger->currentModel()->name();
    }
    LocationLayout layout;
    BuiltLocation location;
};

// With both indices at 3 nothing counts as newly unlocked, so the stored pick decides.
TEST_F(MatchSkinTest, ThePlayerWearsThePickedSkin) {
    Store(3, 3, 2);
    Play();
    EXPECT_EQ(Worn(), Skin(2).ModelName());
    EXPECT_THAT(events, ElementsAre("picked"));
    EXPECT_EQ(Stored("UnlockModel"), 3);
}

// The unlock screen moved the index on at the end of the last match; this match is the first
// scene since then.
TEST_F(MatchSkinTest, ASkinUnlockedSinceThePlayerLastSawAPickerIsPutOn) {
    // The index 3 differs from the last visible 2, so the match wears 3 - 1 = 2 instead of the
    // stored 0. It also stores 3 as seen, which leaves the next picker nothing new to put on.
    Store(3, 2, 0);
    Play();
    EXPECT_EQ(Worn(), Skin(2).ModelName());
    EXPECT_EQ(Stored("PlayerModel"), 2);
    EXPECT_EQ(Stored("last_visible_unlock_model_id"), 3);
}

// The 3D stage: the first page faces the menu camera; its model stands in the screen's middle.
class SkinStageTest : public SkinPickersTest {
protected:
    BuiltMenu& VisitStage() {
        Visit(SkinPickerForm::Stage3D);
        // The models' animations are taken up a tenth of a second after the first frame.
        engine.Seconds(0.2f);
        return menu;
    }
    MonsterModelView3D& Page(int page) const { return *menu.skinStage.pages[page - 1]; }
    // The animator belongs to the model placed under the page, so it is searched for among the
    // children.
    Animator& ModelAnimator(int page) const {
        return *Page(page).object().GetComponentInChildren<Animator>();
    }
    // Adds up the three tap animations, so that a test holds whichever of them the model plays.
    int TapsPlayed(int page) const {
        const Animator& animator = ModelAnimator(page);
        return animator.PlayCount("Tap1") + animator.PlayCount("Tap2") + animator.PlayCount("Tap3");
    }
    // On the first model, halfway up.
    static constexpr Vector2 kModel{540.0f, 1070.0f};
};

// The height of the liquid is the part still to earn: 100 of 400 points is 25 %, so it is scaled
// to 0.75 upwards and left at 1 across.
TEST_F(SkinStageTest, LockedSkinsStandInBottlesThatDrainAsTheyAreEarned) {
    prefs.SetInt("UnlockModel", 1);
    SetPoints(1, 100);  // 25 %
    VisitStage();
    const MonsterModelView3D& locked = Page(2);
    EXPECT_TRUE(locked.isLocked());
    EXPECT_TRUE(locked.Bottle()->activeSelf());
    EXPECT_EQ(locked._liquid->transform().localScale(), Vector3(1, 0.75f, 1));
    EXPECT_EQ(locked._unlockProgress->text(), "25%");
    EXPECT_FALSE(locked._tapReaction->isUnlocked());
    // Blend shape 0 has its full weight of 100 inside the bottle and goes back to 0 on the free
    // skin below.
    EXPECT_EQ(locked.skinnedMeshRenderer()->GetBlendShapeWeight(0), 100.0f);

    // The starting skin, completed by the menu.
    const MonsterModelView3D& unlocked = Page(1);
    EXPECT_EQ(Points(0), 100.0f);
    EXPECT_FALSE(unlocked.isLocked());
    EXPECT_FALSE(unlocked.Bottle()->activeSelf());
    // A complete skin's liquid is scaled to zero on all three axes, not in height alone.
    EXPECT_EQ(unlocked._liquid->transform().localScale(), Vector3::zero());
    EXPECT_EQ(unlocked._unlockProgress->text(), "");
    EXPECT_TRUE(unlocked._tapReaction->isUnlocked());
    EXPECT_EQ(unlocked.skinnedMeshRenderer()->GetBlendShapeWeight(0), 0.0f);

    // The model stands on its page's point, turned to face the camera.
    const Transform& model =
        locked.skinnedMeshRenderer()->object().transform().parent()->object().transform();
    // The renderer hangs under the model and the model directly under the page, so the model
    // travels with its page as the strip glides.
    EXPECT_EQ(model.parent(), &locked.transform());
    EXPECT_EQ(model.position(), locked._modelPositionPoint->transform().position());
    EXPECT_EQ(model.rotation(), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(model.object().name(), Skin(1).ModelName());
}

// The swipe to page 3 passes the complete skin 1 without picking it: only the page landed on
// counts, so the stored pick is still 0 there.
TEST_F(SkinStageTest, LandingOnACompleteSkinPutsItOnAndALockedOneIsOnlyShown) {
    prefs.SetInt("UnlockModel", 2);
    SetPoints(1, 400);
    VisitStage();
    SwipeTo(3);
    EXPECT_EQ(Stored("PlayerModel"), 0);
    EXPECT_EQ(ModelAnimator(3).PlayCount("BottleTap"), 1);  // a locked skin knocks on landing
    SwipeTo(2);
    EXPECT_EQ(Stored("PlayerModel"), 1);
    EXPECT_EQ(menu.skinStage.picker->CurrentModel(), &Skin(1));
    // The stage never moves the unlock on.
    EXPECT_EQ(Stored("UnlockModel"), 2);
}

// The stage wears complete skins only: the bigger start waits only for an advertisement,
// wherever the stage stands.
TEST_F(SkinStageTest, TheBiggerStartIsOfferedOnceAnAdvertisementHasLoaded) {
    VisitStage();
    SceneObject& offer = menu.ads.sizeUp.press->object();
    EXPECT_FALSE(offer.activeInHierarchy());
    services.LoadRewarded();
    EXPECT_TRUE(offer.activeInHierarchy());
    SwipeTo(3);
    EXPECT_TRUE(offer.activeInHierarchy());
    // The next visit finds the advertisement loaded before its first frame.
    Visit(SkinPickerForm::Stage3D);
    // Looked up anew, since the visit built another menu and the reference above belongs to the
    // earlier one.
    EXPECT_TRUE(menu.ads.sizeUp.press->object().activeInHierarchy());
}

TEST_F(SkinStageTest, ATapPlaysTheModelsTapOrKnocksOnItsBottle) {
    VisitStage();
    Tap(engine, kModel);
    EXPECT_EQ(TapsPlayed(1), 1);
    EXPECT_EQ(ModelAnimator(1).PlayCount("BottleTap"), 0);
    // With the reaction switched off, the same tap leaves the count at 1.
    Page(1)._tapReaction->DisableReation();
    Tap(engine, kModel);
    EXPECT_EQ(TapsPlayed(1), 1);

    menu.skinStage.next->Click();
    engine.Seconds(0.6f);
    // Landing on a locked skin has already knocked, so the tap is measured against the count taken
    // here, not against 0.
    const int knocks = ModelAnimator(2).PlayCount("BottleTap");
    Tap(engine, kModel);
    EXPECT_EQ(ModelAnimator(2).PlayCount("BottleTap"), knocks + 1);
    EXPECT_EQ(TapsPlayed(2), 0);
}

// The check compares the number of complete skins with the one remembered in the content, which
// outlives the menus. The first visit stores 1, the second finds 2 and plays the break-out, and
// the third finds 2 again and stays quiet.
TEST_F(SkinStageTest, ASkinCompletedSinceTheLastVisitBreaksOutOfItsBottleOnce) {
    prefs.SetInt("UnlockModel", 1);
    VisitStage();  // the first check of the run only counts the complete skins
    EXPECT_EQ(content.skins.unlockedAmount->Value(), 1);

    SetPoints(1, 400);
    // VisitStage would not do here: its 0.2 seconds run past the short time between the first
    // frame and the check.
    Visit(SkinPickerForm::Stage3D);
    SceneObject& bottle = *Page(2).Bottle();
    // The skin already has its 400 points, so its page starts without a bottle; the check has to
    // bring the bottle back before it can break.
    EXPECT_FALSE(bottle.activeSelf());
    engine.Seconds(0.12f);
    // The strip glides to the new skin, whose bottle is back around it.
    EXPECT_TRUE(bottle.activeSelf());
    bool arrived = false;
    menu.skinStage.swiper->PageChanged.AddListener([&] { arrived = true; }, &scope);
    // RunUntil stops on the frame in which the page arrives, and the timings below count from
    // there. The bound of one second ends the wait if the strip does not land.
    EXPECT_TRUE(engine.RunUntil([&] { return arrived; }, 1.0f));
    EXPECT_EQ(menu.skinStage.swiper->CurrentPage(), 2);
    EXPECT_EQ(Stored("PlayerModel"), 1);
    std::vector<ParticleEffect*> bursts;
    for (ParticleEffect* effect : engine.FindComponents<ParticleEffect>()) {
        if (effect->object().name() == "bottle break") bursts.push_back(effect);
    }
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_TRUE(bursts[0]->isPlaying());
    const Vector3 foot = bursts[0]->transform().position();
    // The burst starts on the floor beneath the bottle: x and z are the bottle's, y is 0.
    EXPECT_EQ(foot, Vector3(bottle.transform().position().x, 0, bottle.transform().position().z));
    EXPECT_EQ(bursts[0]->transform().rotation(), Quaternion::Euler(-90, 0, 0));

    // Lifted a little in half a second (a frame of it ran with the arrival), then up and away.
    engine.Seconds(0.48f);
    EXPECT_NEAR(bottle.transform().localPosition().y, 0.35f, 0.001f);
    engine.Seconds(1.5f);
    EXPECT_FALSE(bottle.activeSelf());
    EXPECT_EQ(bottle.transform().localPosition().y, 20.0f);

    Visit(SkinPickerForm::Stage3D);
    engine.Seconds(1.0f);
    EXPECT_FALSE(Page(2).Bottle()->activeSelf());
    EXPECT_EQ(menu.skinStage.swiper->CurrentPage(), 2);  // where the player left it
}

// Thirty visits make a missed decoration unlikely: if the three are equally likely, the chance is
// about 3 * (2/3)^30, less than one in 50,000.
TEST_F(SkinPickersTest, TheMenuShowsOneDecorationDrawnAtRandom) {
    std::vector<int> drawn(3, 0);
    for (int visit = 0; visit < 30; ++visit) {
        Visit();
        int shown = -1;
        int count = 0;
        for (std::size_t i = 0; i < menu.decoration->_models.size(); ++i) {
            if (menu.decoration->_models[i]->activeSelf()) {
                shown = static_cast<int>(i);
                ++count;
            }
        }
        // Ends the test here if no decoration is shown, since shown would still be -1 and the cast
        // below would turn it into a huge index.
        ASSERT_EQ(count, 1);
        ++drawn[static_cast<std::size_t>(shown)];
    }
    EXPECT_THAT(drawn, ::testing::Each(::testing::Gt(0)));
}

}  // namespace
}  // namespace ma::test
