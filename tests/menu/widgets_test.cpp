/*
 * Builds small canvases from text descriptions and drives the menu widgets in them with simulated
 * touches and simulated time. A test loads its canvas, finds components by node name, acts, lets
 * time run and then checks positions, scales, texts or reported events. Names with a number, such
 * as Line4 or Dot2, come from repeated or varied nodes and count from one, while the indices in
 * the widgets' own interfaces count from zero. Configuration is set before the canvas that reads
 * it is loaded.
 */
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/ui.h"
#include "menu/menu_test.h"
#include "menu/widgets/attention_effects.h"
#include "menu/widgets/endless_scroll.h"
#include "menu/widgets/endless_scroll_rect.h"
#include "menu/widgets/page_scroll.h"
#include "menu/widgets/scroll_add_ons.h"
#include "menu/widgets/slider_widgets.h"
#include "menu/widgets/snap_scrolls.h"
#include "menu/widgets/star_views.h"
#include "menu/widgets/state_button.h"
#include "menu/widgets/step_pager.h"
#include "menu/widgets/text_views.h"

namespace tests::widgets {

using namespace menu;
using testing::ElementsAre;

class Widgets : public MenuTest {
protected:
    // Measured from the middle of the screen with up as positive, so an item resting at the centre
    // of a centred list has height 0.
    static float HeightOf(std::string_view node) { return FindNode(node)->Position().y - Middle.y; }
    static float ScaleOf(std::string_view node) { return FindNode(node)->LocalScale().x; }
};

/// Five cells, A to E, 120 apart, behind a viewport 300 high.
class EndlessColumns : public Widgets {
protected:
    template <class T>
    T* Load(std::string_view component)
    {
        // The component text is pasted into an indented description, so any further line in it has
        // to bring its own indentation. Doubled braces stand for single ones in the result.
        LoadCanvas(fmt::format(R"(
            List:
              {}
              horizontal: false
              size: 300
              children:
                Anchor: {{RectTransform: {{size: 0}}}}
                Content:
                  anchor: TopEdge
                  pivot: Top
                  GridLayout: {{cellSize: 100, spacing: 20, columns: 1}}
                  ContentFitter: {{height: true}}
                  menu::ConfigSiblingOrder: {{remoteKey: Order}}
                  children: {{Cell: {{HitArea: {{}}, each: {{A: {{}}, B: {{}}, C: {{}}, D: {{}}, E: {{}}}}}}}})",
                               component));
        T* list = Find<T>("List");
        // Reported gathers the names of all the cells announced, in order, while Distance keeps
        // just the vertical part of the last move.
        list->OnItemChanged.Add(list, [this](RectTransform* cell, Vec2 distance) {
            Reported += cell->GetNode()->GetName();
            Distance = distance.y;
        });
        return list;
    }

    EndlessScrollRect* LoadRect()
    {
        auto* list =
            Load<EndlessScrollRect>("menu::EndlessScrollRect: {content: Content, snap: true, snapAnchor: Anchor}");
        list->Initialize();
        // SetValue announces its cell as well, which is why the expected reports of tests that use
        // this helper begin with A.
        list->SetValue(Find<RectTransform>("A"));
        Step(2);
        return list;
    }

    static bool IsCovered(const ScrollView* list)
    {
        const Rect content = list->Content()->WorldRect();
        // The viewport is 300 high, so the content has to reach 150 above and 150 below the
        // middle, or a gap would show.
        return content.Min.y <= Middle.y - 150 && content.Max.y >= Middle.y + 150;
    }

    std::string Reported;
    float Distance = 0;
};

TEST_F(EndlessColumns, GoRoundRowByRowInTheConfiguredOrderAndRefuseToMoveTwiceAtOnce)
{
    // The configuration names A and C. The cells it leaves out follow in their own order, which
    // gives A, C, B, D, E.
    Configure(R"({"Order": ["A", "C"]})");
    EndlessScrollRect* list = LoadRect();
    int completed = 0;
    for (int i = 0; i < 6; ++i) {
        list->ScrollUp([&] { ++completed; });
        // A move is already under way, so this call must be dropped together with its callback.
        // Each one that got through would add 100 to the count, which has to end at 6.
        list->ScrollDown([&] { completed += 100; });
        RunUntil([&] {
            // Checked on the way and not just at rest, since a cell that is moved round too late
            // would leave a gap in mid-scroll.
            EXPECT_TRUE(IsCovered(list));
            return !list->AutoScroll;
        });
        EXPECT_NEAR(Distance, 120, 0.1f);
    }
    list->ScrollDown();
    RunFor(1);
    EXPECT_EQ(completed, 6);
    // A comes from the setup, six moves up give C, B, D, E, A, C, and the single move down returns
    // to A.
    EXPECT_EQ(Reported, "ACBDEACA");
    EXPECT_NEAR(Distance, -120, 0.1f);
    EXPECT_NEAR(HeightOf("A"), 0, 0.1f);
}

TEST_F(EndlessColumns, FollowAFingerWithoutAJumpAndSnapWhenItLetsGo)
{
    EndlessScrollRect* list = LoadRect();
    InputFeed::Press(Middle);
    // The first 30 units start the drag without moving the content. From there A follows the
    // finger exactly, so at y = 40 it is at 30 - 40 = -10, and at y = 300 at -270.
    InputFeed::Move(Middle - Vec2(0, 30));
    Step(2);
    for (float y = 40; y <= 300; y += 20) {
        InputFeed::Move(Middle - Vec2(0, y));
        Step();
        EXPECT_NEAR(HeightOf("A"), 30 - y, 0.01f);
        EXPECT_TRUE(IsCovered(list));
    }
    // Locking the list while a finger holds it must not prevent the snap after the finger lifts.
    list->IsLocked = true;
    InputFeed::Lift();
    RunFor(1);
    EXPECT_EQ(Reported, "AD");
    // With A at -270, D is three rows down the ring's other side at -30 and is the nearest cell.
    // The reported distance is the 270 of the drag, without the 30 that the snap moves back.
    EXPECT_NEAR(Distance, -270, 0.1f);
    EXPECT_NEAR(HeightOf("D"), 0, 0.1f);

    // Index 7 lies beyond the five cells and is passed over: it is not wrapped round to C, and
    // nothing is reported. Setting B by name works although the list is still locked.
    list->SetValue(7);
    list->SetValue("B");
    EXPECT_EQ(Reported, "ADB");
    EXPECT_NEAR(HeightOf("B"), 0, 0.01f);
    EXPECT_TRUE(IsCovered(list));
}

TEST_F(EndlessColumns, OfTheOlderKindReportOnlyRealMovesAndTurnPages)
{
    auto* list = Load<EndlessScroll>(
        "menu::EndlessScroll: {content: Content, snapTarget: Anchor, autoScrollSpeed: 600, movement: Unrestricted}\n"
        "              menu::LevelSelectionWindow: {levelScroll: .}");
    RunFor(2);
    // Laid out from the top edge, A starts at 150 - 50 = 100 and B at 100 - 120 = -20, so B is the
    // nearest to the anchor and the list settles there.
    EXPECT_NEAR(HeightOf("B"), 0, 0.1f);
    // This swipe is too short to leave B. The list returns to the same cell, which must not count
    // as a change.
    Swipe(Middle, {0, 75}, 3);
    RunFor(2);
    EXPECT_EQ(Reported, "");
    Swipe(Middle, {0, 125}, 5);
    RunFor(2);
    list->ScrollUp();
    RunFor(2);
    EXPECT_EQ(Reported, "CD");
    EXPECT_NEAR(Distance, 120, 0.1f);

    // Turning a page from D passes over other cells, but just the one it ends on, A, is reported.
    Find<LevelSelectionWindow>("List")->OnGameTypeScrollScrolled({0, -1});
    RunFor(3);
    EXPECT_EQ(Reported, "CDA");
    EXPECT_TRUE(IsCovered(list));
}

TEST_F(Widgets, ATickerBringsItsLastElementToTheTop)
{
    LoadCanvas(R"(
        Ticker:
          menu::EndlessSimpleScroll: {content: .}
          ColumnLayout: {}
          children: {Line: {HitArea: {}, size: 100, repeat: {count: 4, step: 0}}})");
    RunFor(1.1f);
    // Four lines of 100 start with their centres at 150, 50, -50 and -150. Line1 is now on its way
    // down from 150 to 50, and once it arrives Line4 takes the free place at the top.
    EXPECT_THAT(HeightOf("Line1"), testing::AllOf(testing::Lt(150), testing::Gt(100)));
    RunFor(0.4f);
    EXPECT_NEAR(HeightOf("Line4"), 150, 0.01f);
    EXPECT_NEAR(HeightOf("Line1"), 50, 0.01f);
}

TEST_F(Widgets, PagesFillUpFlipOnAFastSwipeAndReturnAfterASlowOne)
{
    LoadCanvas(R"(
        Item: {HitArea: {}, size: 50, active: false}
        Template: {menu::ItemSelectionPage: {}, size: [600, 400], active: false}
        Pages:
          ScrollView: {content: Content, vertical: false}
          menu::PageScroll: {scrollRect: ., contentLayoutGroup: Content, pageTemplate: Template, viewsPerPage: 2,
                             scrollSpeed: 2000, resetScrollSpeed: 2000, unfocusedPageAlpha: 0.5, unfocusedPageScale: 0.8}
          size: [600, 400]
          children:
            Content: {anchor: LeftEdge, pivot: Left, RowLayout: {spacing: 40}, ContentFitter: {width: true}}
            Bar: {menu::PageScrollView: {viewport: ., handle: Handle}, RectTransform: {size: [300, 20]},
                  children: {Handle: {panel: "#fff", size: 20}}})");
    auto* pages = Find<PageScroll>("Pages");
    pages->Initialize();
    for (int i = 0; i < 5; ++i)
        pages->AddItem(Clone(Find<RectTransform>("Item")));
    // Two items to a page spread five items over Page_0, Page_1 and Page_2, the last of them
    // holding one.
    EXPECT_EQ(pages->Views.back()->GetNode()->Parent()->GetName(), "Page_2");
    // Item 2 is the first on the second page: 2 / 2 = 1.
    pages->SetPageWithItemIndex(2);
    Step(2);
    EXPECT_EQ(pages->CurrentPageIndex(), 1);

    Swipe(Middle, {-150, 0});
    RunFor(1);
    EXPECT_NEAR(FindNode("Page_1")->Position().x, Middle.x, 0.1f);

    Swipe(Middle, {-300, 0}, 5);
    EXPECT_TRUE(pages->IsScrollLocked());
    // Asked for while the flip is still running, so it has to be ignored. Otherwise the list would
    // end on Page_1 and not on Page_2.
    pages->ScrollCategoryPage(-1);
    RunFor(1);
    EXPECT_NEAR(FindNode("Page_2")->Position().x, Middle.x, 0.1f);
    EXPECT_TRUE(Find<ItemSelectionPage>("Page_2")->IsInteractable());
    EXPECT_EQ(Find<ItemSelectionPage>("Page_1")->Alpha(), 0.5f);
    // Three pages share a bar of 300, so the handle is 100 wide. Its places are -100, 0 and 100
    // from the centre, and the last page takes 100.
    EXPECT_EQ(Find<RectTransform>("Handle")->LocalRect().Width(), 100);
    EXPECT_EQ(Find<RectTransform>("Handle")->AnchoredPosition().x, 100);

    // Two items fit on one page, so the emptied pages go, and with nothing left to scroll the bar
    // hides too.
    while (pages->Views.size() > 2)
        pages->RemoveItem(pages->Views.back());
    EXPECT_FALSE(FindNode("Page_1"));
    EXPECT_FALSE(FindNode("Bar"));
}

TEST_F(Widgets, PickersComeToRestOnTheNearestItem)
{
    LoadCanvas(R"(
        Across:
          ScrollView: {content: Row, vertical: false, movement: Unrestricted}
          menu::HorizontalSnapScroll: {scrollRect: ., content: Row, viewsOffset: 20, scaleOffset: 5, minScale: 0.5,
                                       maxScale: 1, snapSpeed: 15, scaleSpeed: 15}
          menu::DragCalls: {onBegin: {on: ., call: Scrolling, with: true}, onEnd: {on: ., call: Scrolling, with: false}}
          at: [-600, 0]
          size: 400
          children: {Row: {RectTransform: {}, children: {View: {HitArea: {}, size: 200, repeat: {count: 3, step: 0}}}}}
        Down:
          ScrollView: {content: Column, horizontal: false, movement: Unrestricted}
          menu::VerticalSnapScroll: {scrollRect: ., snapSpeed: 15}
          size: 400
          children:
            Column: {ColumnLayout: {align: Top}, pivot: Top, size: 0, children: {Item: {HitArea: {}, size: 100, repeat: {count: 3, step: 0}}}}
        Drum:
          ScrollView: {content: Rows, horizontal: false, movement: Unrestricted}
          menu::Revolver: {}
          at: [600, 0]
          size: 400
          children: {Rows: {RectTransform: {}, children: {Row: {HitArea: {}, size: 120, repeat: {count: 3, step: 0}}}}})");
    auto* across = Find<HorizontalSnapScroll>("Across");
    across->InitializeContent();
    across->SetEnabled(true);
    // The three pickers stand side by side, so a swipe must begin 600 left or right of the middle
    // to reach the outer two. All of them then settle during the same two seconds.
    Swipe(Middle - Vec2(600, 0), {-250, 0}, 60);
    Swipe(Middle + Vec2(600, 0), {0, 200}, 8);
    Find<VerticalSnapScroll>("Down")->SetItem(0);
    // Moves the column directly, after item 0 has been selected. Ending on item 2 shows that the
    // picker goes by where the content is, not by the earlier selection.
    Find<RectTransform>("Column")->SetAnchoredY(200);
    RunFor(2);

    EXPECT_EQ(across->SelectedViewID, 1);
    // Views are 200 wide with an offset of 20, so they stand 220 apart and the drag of 250 brings
    // the second one nearest. The neighbour left behind shrinks to the minimum scale of 0.5.
    EXPECT_NEAR(FindNode("View2")->Position().x, Middle.x - 600, 0.1f);
    EXPECT_NEAR(ScaleOf("View2"), 1, 0.01f);
    EXPECT_NEAR(ScaleOf("View1"), 0.5f, 0.01f);
    EXPECT_EQ(Find<VerticalSnapScroll>("Down")->SelectedViewId, 2);
    EXPECT_NEAR(HeightOf("Item3"), 0, 0.1f);
    EXPECT_EQ(Find<RectTransform>("Rows")->AnchoredPosition().y, 120);
}

TEST_F(Widgets, TheButtonSwellsWhileTheGameIsPausedAndKeepsItsOwnScale)
{
    LoadCanvas("Go: {prefab: prefabs/ui/button, scale: 0.5}");
    // With the time scale at 0 the swelling can progress only if it runs on unscaled time.
    Time::SetScale(0);
    int sounds = 0;
    Audio::OnClipStarted().Add(Owner::Scene(), [&] { ++sounds; });
    Tap(Middle);
    InputFeed::Press(Middle);
    RunFor(0.2f);
    // The swelling multiplies the button's own scale: 0.5 * 1.12 = 0.56. An effect that set an
    // absolute scale would lose the 0.5.
    EXPECT_FLOAT_EQ(ScaleOf("Go"), 0.56f);
    InputFeed::Lift();
    RunFor(1);
    EXPECT_EQ(ScaleOf("Go"), 0.5f);
    // One sound for the tap and one for the held press; lifting the finger adds none.
    EXPECT_EQ(sounds, 2);
}

TEST_F(Widgets, APulseRepeatsAfterItsPauseUntilItIsReset)
{
    LoadCanvas("Go: {menu::ButtonScaleEffect: {period: 3, loopCount: 2, loopDuration: 0.25, scaleCoefficient: 1.1}}");
    // The waits add up to 2.9, 3.25, 4.25 and 6.78. After a pause of 3 the two loops are a rise
    // and a fall of 0.25 each, so the first peak is at 3.25. The next pause starts at 3.5, which
    // puts the second peak at 3.5 + 3 + 0.25 = 6.75.
    for (const auto& [wait, scale] : {std::pair(2.9f, 1.0f), {0.35f, 1.1f}, {1, 1}, {2.53f, 1.1f}}) {
        RunFor(wait);
        EXPECT_NEAR(ScaleOf("Go"), scale, 0.02f);
    }
    Find<IUiElementEffect>("Go")->ResetEffect();
    // Five seconds are longer than the pause of 3, so a pulse still scheduled after the reset
    // would show.
    EXPECT_FALSE(RunUntil([] { return ScaleOf("Go") != 1; }, 5));
}

TEST_F(Widgets, AShineSweepsAfterEachPauseAndStaysWhereItIsStopped)
{
    LoadCanvas(R"(
        Shine:
          RectTransform: {size: 10}
          menu::ButtonShineEffect: {shineRectTransform: ., startAnchoredPosition: [0, -100], endAnchoredPosition: [0, 100],
                                    duration: 1, period: 2})");
    // The checks fall at 1.9, 2.5, 3.5 and 5.5. The first sweep runs from 2 to 3 and the second
    // from 5 to 6, so the shine is seen waiting at the start, halfway, resting at the end and
    // halfway again.
    for (const auto& [wait, height] : {std::pair(1.9f, -100), {0.6f, 0}, {1, 100}, {2, 0}}) {
        RunFor(wait);
        EXPECT_NEAR(HeightOf("Shine"), height, 15);
    }
    // Deactivating freezes the shine where it is, halfway here, while ResetEffect puts it back
    // exactly at its start.
    Find<IUiElementEffect>("Shine")->Deactivate();
    RunFor(3);
    EXPECT_NEAR(HeightOf("Shine"), 0, 15);
    Find<IUiElementEffect>("Shine")->ResetEffect();
    EXPECT_EQ(HeightOf("Shine"), -100);
}

TEST_F(Widgets, AButtonSwitchesStatesAndAnImmediateSwitchEndsOneUnderWay)
{
    LoadCanvas(R"(
        Box:
          panel: "#000"
          size: 100
          menu::AnchoredSizeState: {rectTransform: ., enableState: 300, disableState: 100, duration: 1}
          Button: {onClick: [{on: ., call: SetState, with: true}, {on: Lamp, call: SetStateEnabled}]}
        Lamp: {panel: "#000", size: 9, at: [400, 0], menu::ColorState: {graphic: ., enableState: "#f00"}})");
    TapOn("Box");
    RunFor(0.5f);
    EXPECT_EQ(Find<UiImage>("Lamp")->GetColor(), (Color{1, 0, 0}));
    // Halfway through the second the width is already past 200, the midpoint of 100 and 300, so
    // the growth is faster at first.
    EXPECT_THAT(Find<RectTransform>("Box")->Width(), testing::AllOf(testing::Gt(200), testing::Lt(300)));
    // Interrupts the growth at once. The second that follows would expose an animation that was
    // still running and pulling the width back towards 300.
    Find<AnchoredSizeState>("Box")->SetStateDisabled();
    RunFor(1);
    EXPECT_EQ(Find<RectTransform>("Box")->Width(), 100);
}

TEST_F(Widgets, ASelectedTabLocksAndItsEffectsTakeTheirOwnTime)
{
    LoadCanvas(R"(
        Tab:
          panel: "#000"
          Button: {}
          menu::StateButton: {button: .}
          menu::ButtonStateScaleEffect: {target: ., scaleCoefficient: 2}
          menu::ButtonStateAnchoredSizeEffect: {sizeChangingTasks: [[., 200, 100, true, 0]]}
          menu::ButtonStateColorChangingEffect: {colorChangingTasks: [[., "#f00", "#000", true, 0.1]]})");
    Find<StateButton>("Tab")->SetState(true, 0.4f);
    // The scale effect uses the 0.4 seconds passed to SetState and is halfway from 1 to 2 here.
    // The size and colour tasks carry times of their own, 0 and 0.1, and are already finished.
    RunFor(0.2f);
    EXPECT_EQ(Find<UiImage>("Tab")->GetColor(), (Color{1, 0, 0}));
    EXPECT_NEAR(ScaleOf("Tab"), 1.5f, 0.05f);
    EXPECT_EQ(Find<RectTransform>("Tab")->SizeDelta(), Vec2(200));
    // A selected tab cannot be pressed again, and it is the one button on the canvas, so nothing
    // is left to press until the state is taken back.
    EXPECT_TRUE(Ui::Pressables().empty());

    Find<StateButton>("Tab")->SetState(false);
    RunFor(0.5f);
    EXPECT_EQ(ScaleOf("Tab"), 1);
    EXPECT_EQ(Ui::Pressables().size(), 1u);
}

TEST_F(Widgets, ALongTextReusesItsCellsAndReportsLinksAndLabelsTakeConfiguredWording)
{
    Configure(R"({"TextValueConstants": {"KeyTextPair": {"hello": "Hi", "blank": ""}}})");
    LoadCanvas(R"(
        Label: {text: own, menu::LocalizeText: {}, each: [{key: hello}, {key: blank}]}
        Cell: {menu::TMPLinkerHandler: {}, active: false}
        Page: {menu::LargeTMPView: {emptyTextCell: Cell}, ColumnLayout: {}})");
    EXPECT_EQ(Find<UiText>("Label1")->Text(), "Hi");
    // A configured text that is empty does not replace the label's own wording.
    EXPECT_EQ(Find<UiText>("Label2")->Text(), "own");

    auto* page = Find<LargeTMPView>("Page");
    std::vector<std::string> links;
    page->OnTextLinkClicked.Add(page, [&](const TextLink& link) { links.push_back(link.Id); });
    page->SetText({"one", "two", "three"});
    page->SetText({"plain words", "<link=terms>Terms</link>"});
    // An empty list of texts is refused with an error and leaves the page as it was, so the two
    // texts set before are still there to be tapped.
    page->SetText({});
    EXPECT_THAT(TakeErrors(), ElementsAre("You are trying to set empty text"));
    // The first text needed three cells. The shorter one reuses two of them and the third stays as
    // a child, so no new cells are made.
    EXPECT_EQ(page->GetNode()->ChildCount(), 3);
    // Lets the layout place the cells before the taps aim at them. The upper cell holds plain
    // words and the lower one the link.
    Step();
    Tap(Middle + Vec2(0, 30));
    Tap(Middle - Vec2(0, 30));
    EXPECT_THAT(links, ElementsAre("terms"));
}

TEST_F(Widgets, ThePagerStepsInPairsAndIgnoresSwipesWhileItMoves)
{
    LoadCanvas(R"(
        Things: {children: {Thing: {active: false, repeat: {count: 5, step: 0}}}}
        Dots: {menu::ScrollbarView: {pointImages: Dot*}, children: {Dot: {panel: "#fff", size: 9, repeat: {count: 3, step: 0}}}}
        Pager:
          menu::Scroll: {item0: Slot1, item1: Slot2, animator: ., nextScrollPageBtn: Arrow1, prevScrollPageBtn: Arrow2,
                         onSlide: {on: Dots, call: SetProgress}}
          Animator:
            states:
              Idle: {}
              Hide Left: {events: [[0.2, Next], [0.4, Unlock]]}
              Hide Right: {events: [[0.2, Previous], [0.4, Unlock]]}
          children:
            Slot: {RectTransform: {}, repeat: {count: 2, step: 0}}
            Arrow: {Button: {}, menu::NextScrollPageBtn: {arrow: ., button: .}, repeat: {count: 2, step: 0}})");
    Find<Scroll>("Pager")->SetObjects(true, FindNode("Things")->Children());
    EXPECT_FALSE(Find<Button>("Arrow2")->IsInteractable());
    // A swipe has to cover 100 to count, so 99 leaves the first pair in place. Five things in
    // pairs make three pages that begin with Thing1, Thing3 and Thing5, and a further swipe on the
    // last page changes nothing.
    for (const auto& [way, shown] :
         {std::pair(-99, "Thing1"), {-100, "Thing3"}, {-100, "Thing5"}, {-100, "Thing5"}, {100, "Thing3"}}) {
        Swipe(Middle, {0, way}, 2);
        // Comes while the animator has yet to send Unlock, so it must have no effect. If it
        // counted, the pages would advance two at a time.
        Swipe(Middle, {0, way}, 2);
        RunFor(1);
        EXPECT_EQ(FindNode("Slot1")->Child(0)->GetName(), shown);
    }
    EXPECT_FALSE(FindNode("Thing5"));
    // The pager ends on the second of three pages, so the first and third dots must both look
    // unselected.
    EXPECT_FLOAT_EQ(ScaleOf("Dot1"), 0.8f);
    EXPECT_FLOAT_EQ(Find<UiImage>("Dot3")->Alpha(), 0.6f);
}

TEST_F(Widgets, ScrollAddOnsRewindHoldAndPointTheWay)
{
    LoadCanvas(R"(
        List:
          menu::FixedHandlerSizeScrollRect: {content: Long, horizontal: false, verticalScrollbar: Bar, verticalHandlerSize: 0.1}
          menu::ScrollToStart: {scroll: .}
          size: 400
          children: {Long: {RectTransform: {size: [400, 800]}}}
        Bar:
          prefab: prefabs/ui/scrollbar
          menu::DirectionTipScrollBar: {backDirectionTip: Tip1, forwardDirectionTip: Tip2}
          children: {Tip: {panel: "#fff", repeat: {count: 2, step: 0}}}
        Fitting:
          ScrollView: {content: Short, vertical: false}
          menu::LockScroll: {}
          at: [600, 0]
          size: 400
          children: {Short: {RectTransform: {size: 300}}})");
    Step(3);
    // The content is 800 high in a viewport of 400 and overhangs by 200 on either side when
    // centred. Showing its top means moving it down by 200.
    EXPECT_EQ(Find<RectTransform>("Long")->AnchoredPosition().y, -200);
    // The handle keeps a tenth of the bar's length, where the share of the content in view, 400 of
    // 800, would have made it half.
    EXPECT_NEAR(Find<RectTransform>("Handle")->Height(), 60, 0.01f);
    // At the start there is nothing to go back to, so just the forward tip is shown.
    EXPECT_TRUE(!FindNode("Tip1") && FindNode("Tip2"));
    // Content of 300 fits into the 400 of the view, so a swipe in either direction must leave it
    // where it is.
    for (const float way : {-150, 150}) {
        Swipe(Middle + Vec2(600, 0), {way, 0});
        EXPECT_NEAR(Find<RectTransform>("Short")->AnchoredPosition().x, 0, 0.01f);
    }
}

TEST_F(Widgets, TheEndsOfARangePushEachOtherAndDriveTheirLabel)
{
    LoadCanvas(R"(
        Percent: {text: "", menu::SliderColorValue: {}}
        Range:
          menu::DoubleSlider: {minValueSlider: Low, maxValueSlider: High, fill: Band, minDistance: 0.125}
          size: [800, 50]
          children:
            Band: {panel: "#fff"}
            Low: {Slider: {value: 0.25, handle: Knob, onValueChanged: {on: Percent, call: SetValue}}, children: {Knob: {HitArea: {}, size: 40}}}
            High: {Slider: {value: 0.5, handle: Knob}, children: {Knob: {HitArea: {}, size: 40}}})");
    auto* low = Find<Slider>("Low");
    auto* high = Find<Slider>("High");
    // The low end pushes the high one from 0.5 up to its limit of 1, then stops 0.125 short of it
    // at 0.875.
    low->SetValue(1);
    EXPECT_EQ(Vec2(low->Value(), high->Value()), Vec2(0.875f, 1));
    high->SetValue(0.25f);
    EXPECT_EQ(Vec2(low->Value(), high->Value()), Vec2(0.125f, 0.25f));
    // The range is 800 wide and starts 400 left of the middle. From 0.125 to 0.25 the band begins
    // at -400 + 100 = -300 and is 100 wide.
    EXPECT_EQ(Find<RectTransform>("Band")->WorldRect().Min.x, Middle.x - 300);
    EXPECT_EQ(Find<RectTransform>("Band")->Width(), 100);
    // The low slider was moved by the high one and not set directly, yet it still notified its
    // label. Its 12.5 percent is shown as 12%.
    EXPECT_EQ(Find<UiText>("Percent")->Text(), "12%");
}

TEST_F(Widgets, ASpinnerTurnsEitherWayAndAGraphicFadesInEachTimeItIsShown)
{
    // After 1.2 seconds the turn is 108 degrees, a little past one of the four segments of 90.
    // Which dot is largest therefore depends on the direction, while the dots themselves keep
    // their places.
    for (const auto& [speed, largest] : {std::pair(90, "Dot4"), {-90, "Dot2"}}) {
        LoadCanvas(fmt::format(R"(
            Veil: {{panel: "#fff", menu::FadeOnEnable: {{fade: 0.5}}}}
            Wheel:
              menu::Spinner: {{segments: Dot*, rotationSpeed: {}}}
              children: {{Dot: {{panel: "#fff", size: 9, repeat: {{count: 4, step: 0}}}}}})",
                               speed));
        RunFor(1.2f);
        EXPECT_NEAR(HeightOf("Dot2"), 90, 0.01f);
        EXPECT_NEAR(ScaleOf(largest), 1.95f, 0.02f);
    }
    auto* veil = Find<UiImage>("Veil");
    EXPECT_EQ(veil->Alpha(), 0.5f);
    veil->GetNode()->SetActive(false);
    // Showing the graphic again restarts the fade from 0, not from the 0.5 it had reached.
    veil->GetNode()->SetActive(true);
    EXPECT_EQ(veil->Alpha(), 0);
}

TEST_F(Widgets, ThingsAdaptToTheScreenTheirRoomAndTheScrollPosition)
{
    // Set before the canvas loads, so that the widgets meet the portrait screen from the start.
    Screen::SetOrientation(Orientation::Portrait);
    LoadCanvas(R"(
        Logo: {scale: 2, menu::ScaleComponent: {scaleMin: 0.8}}
        Grid: {GridLayout: {cellSize: 300, spacing: 20, rows: 5}, size: 700, menu::AdaptiveScrollView: {}}
        List:
          ScrollView: {content: Long, horizontal: false, onValueChanged: {on: ., call: SetProgress}}
          menu::ScaleScrollElements: {axis: Vertical, elements: Long/*}
          size: 400
          children: {Long: {RectTransform: {size: [400, 800]}, children: {Row: {HitArea: {}, repeat: {count: 3, step: 0}}}}})");
    // Moving the list raises onValueChanged, which passes the position on to SetProgress and so
    // rescales the rows.
    Find<ScrollView>("List")->SetNormalizedPosition({0, 1});
    Step(2);
    // The minimum scale multiplies the logo's own: 2 * 0.8 = 1.6.
    EXPECT_FLOAT_EQ(ScaleOf("Logo"), 1.6f);
    // Two cells need 300 + 20 + 300 = 620 and fit into 700, while three would need 940. The count
    // of 5 in the description is replaced.
    EXPECT_EQ(Find<GridLayout>("Grid")->ConstraintCount(), 2);
    EXPECT_THAT((std::array{ScaleOf("Row1"), ScaleOf("Row2"), ScaleOf("Row3")}),
                testing::Pointwise(testing::FloatEq(), {1.0f, 0.8f, 0.6f}));
}

TEST_F(Widgets, AReserveAppearsOnlyInANearlyEmptyContainer)
{
    LoadCanvas(R"(
        Shelf:
          menu::ConditionalContent: {reservedChild: ./Reserve}
          children: {First: {}, Second: {}, Reserve: {active: false}}
          each: {Full: {}, Bare: {children: {Second: {active: false}}}})");
    Step(2);
    // Full keeps two active children, so its reserve stays hidden. Bare has one left, which is few
    // enough to bring the reserve out.
    EXPECT_FALSE(FindNode("Full/Reserve"));
    EXPECT_TRUE(FindNode("Bare/Reserve"));
}

TEST_F(Widgets, ALinkSetsOffTheScenesCallsForItsId)
{
    LoadCanvas(R"(
        Secret: {active: false}
        Words: {text: "<link=open>Open</link>", menu::UiLinkHandler: {onLinkClick: {open: {on: Secret, call: SetActive, with: true}}}})");
    // Lands 500 to the right of the link and must set off nothing. FindNode does not return
    // inactive nodes, so finding Secret later means that the link's call switched it on.
    Tap(Middle + Vec2(500, 0));
    EXPECT_FALSE(FindNode("Secret"));
    Tap(Middle);
    EXPECT_TRUE(FindNode("Secret"));
}

TEST_F(Widgets, ATappedFigurePlaysItsAnswerThroughOnceAndThenIdles)
{
    LoadCanvas(R"(
        Spot: {HitArea: {}, size: 100, Button: {onClick: {on: Dog, call: Tap}}}
        Dog: {rig: characters/dog, menu::MenuAnimationSet: {playAnimation: Happy}, menu::UiCloudTap: {}})");
    auto* dog = Find<SkeletonRenderer>("Dog");
    RunFor(5);
    EXPECT_EQ(dog->CurrentAnimation(), "Happy");
    TapOn("Spot");
    EXPECT_EQ(dog->CurrentAnimation(), "Tap");
    // Keeps tapping while the answer plays. If a tap restarted it, the animation would never end,
    // so the limit of 100 keeps the loop finite and the last check would then fail.
    for (int taps = 0; taps < 100 && dog->CurrentAnimation() == "Tap"; ++taps) {
        TapOn("Spot");
        RunUntil([dog] { return dog->CurrentAnimation() != "Tap"; }, 0.5f);
    }
    // The figure goes on to Idle and not back to Happy, which it was playing before the tap.
    EXPECT_EQ(dog->CurrentAnimation(), "Idle");
}

TEST_F(Widgets, LabelsShowStarsFormatsAndACountdown)
{
    LoadCanvas(R"(
        Count: {text: "", menu::TextStarView: {score: .}}
        Range: {text: "", menu::RangeTextStarView: {score: ., maxValue: 3}}
        Clock: {text: "", active: false})");
    for (IStarView* stars : FindComponents<IStarView>())
        stars->ViewStar(2);
    EXPECT_EQ(TextOf("Count") + " " + TextOf("Range"), "2 2-3");
    // The constructor itself writes the text. The inserted value looks like a placeholder but must
    // stay as it is, so the result is not formatted a second time.
    const FormatLabel label(Find<UiText>("Count"), "Level {0}!", "{4}");
    EXPECT_EQ(TextOf("Count"), "Level {4}!");

    auto* clock = Find<UiText>("Clock");
    const CartoonPartView::OpenTimer timer{clock->GetNode(), clock};
    float left = 65;
    bool isOver = false;
    // Both lambdas refer to locals, which therefore have to stay alive while the routine runs. Its
    // first step is taken at once: the clock is visible and filled in before any time has passed.
    StartRoutine(Owner::Scene(), timer.UpdateTime([&] { return left; }, [&] { isOver = true; }));
    EXPECT_TRUE(FindNode("Clock"));
    EXPECT_EQ(TextOf("Clock"), "01:05 m");
    left = 0;
    // A little over a second is enough for the routine to look at the remaining time again, report
    // the end and hide the clock.
    RunFor(1.1f);
    EXPECT_TRUE(isOver && !FindNode("Clock"));
}

} // namespace tests::widgets
