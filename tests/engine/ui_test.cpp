/*
 * Checks the canvas UI by loading small scenes from text, feeding input and comparing rectangles,
 * events, text and captured pixels. Nodes are looked up by name, so lookups and handlers have to
 * be repeated after another LoadCanvas. Tap and Swipe run the frames they need, while other feeds
 * wait for Step. The expected numbers rest on a fixed screen of 2436 by 1125 pixels with y growing
 * upwards, so Middle is (1218, 562.5).
 */
#include "support/ui_test.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"

namespace tests::ui {

using namespace engine;
using testing::ElementsAre;

class Rectangles : public UiTest {};

TEST_F(Rectangles, FollowTheirAnchorsThroughResizingCloningAndTurningTheScreen)
{
    LoadCanvas(R"(
        Window:
          panel: "#fff"
          anchor: TopRight
          pivot: TopRight
          at: [-36, -25]
          size: [400, 200]
          children:
            Inset: {panel: "#fff", margin: [10, 20, 30, 40], active: false}
            Corner: {panel: "#fff", anchor: BottomLeft, at: [50, 50], size: 20})");
    auto* window = Find<RectTransform>("Window");
    // The screen's top right corner (2436, 1125) less 36 and 25 is (2400, 1100), and the pivot
    // makes the size reach left and down from there.
    EXPECT_EQ(window->WorldRect(), (Rect{{2000, 900}, {2400, 1100}}));
    // Margins count as left, bottom, right, top: 2000 + 10, 900 + 20, 2400 - 30, 1100 - 40. This
    // holds although the inset is inactive.
    EXPECT_EQ(Find<RectTransform>("Inset")->WorldRect(), (Rect{{2010, 920}, {2370, 1060}}));

    int resized = 0;
    Find<RectTransform>("Inset")->OnSizeChanged.Add(window, [&] { ++resized; });
    window->SetSize({600, 200});
    // The inset stretches with its window, so resizing the parent is reported by the child,
    // without a frame between.
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(Vec2(FindNode("Corner")->Position()), Vec2(1850, 950));

    const RectTransform* copy = Clone(Find<RectTransform>("Inset"), window->GetNode());
    EXPECT_EQ(copy->WorldRect(), (Rect{{1810, 920}, {2370, 1060}}));

    Screen::SetOrientation(Orientation::Portrait);
    // Upright the screen is 1125 wide and 1500 high, and the same distances lead to (1089, 1475).
    EXPECT_EQ(window->WorldRect().Max, Vec2(1089, 1475));
}

TEST_F(Rectangles, AgreeWithTheirNodeWhenThatIsMovedOrGetsAnotherParent)
{
    LoadCanvas(R"(
        Box: {HitArea: {}, size: 200, children: {Dot: {HitArea: {}, anchor: Right, size: 10}}})");
    auto* dot = Find<RectTransform>("Dot");
    dot->GetNode()->Translate(Vec2(5, 7));
    EXPECT_EQ(dot->AnchoredPosition(), Vec2(5, 7));

    const Rect before = dot->WorldRect();
    dot->GetNode()->SetParent(FindNode("Screen"));
    EXPECT_EQ(dot->WorldRect(), before);
    // The dot was at the box's edge, 100 right of the middle, plus 5. Its anchor now means the
    // screen's edge, 1218 from the middle, so the anchored position changes while the place does
    // not.
    EXPECT_EQ(dot->AnchoredPosition(), Vec2(105 - 1218, 7));
}

TEST_F(Rectangles, AreArrangedInGridsAndInColumnsAsHighAsTheirWrappedText)
{
    LoadCanvas(R"(
        Grid:
          GridLayout: {cellSize: 100, spacing: 20, columns: 2, padding: 5, align: TopLeft}
          ContentFitter: {width: true, height: true}
          children: {Cell: {HitArea: {}, each: [{}, {active: false}, {}, {}]}}
        Column:
          ColumnLayout: {spacing: 10, stretch: true}
          ContentFitter: {height: true}
          size: [300, 0]
          children:
            Long: {text: several words that need some lines, fontSize: 40}
            Bar: {HitArea: {}, size: 30})");
    Step();
    // The inactive cell takes no place, so three cells make two rows: 5 + 100 + 20 + 100 + 5 = 230
    // both ways.
    EXPECT_EQ(Find<RectTransform>("Grid")->Size(), Vec2(230, 230));
    // Cell3 gets the second place of the first row, with its middle at 5 + 100 + 20 + 50 = 175.
    EXPECT_EQ(Find<RectTransform>("Cell3")->AnchoredPosition(), Vec2(175, -55));
    EXPECT_EQ(Find<RectTransform>("Cell4")->AnchoredPosition(), Vec2(55, -175));
    // A line is 1.25 times the font size, so 50 pixels, and the text wraps into three.
    EXPECT_FLOAT_EQ(Find<RectTransform>("Column")->Height(), 3 * 50 + 10 + 30);

    Find<UiText>("Long")->SetText("short");
    // Rebuilds without waiting for a frame. With one line left, the bar's middle lies 50 + 10 + 15
    // = 75 below the top.
    RebuildLayout(FindNode("Column"));
    EXPECT_FLOAT_EQ(Find<RectTransform>("Bar")->AnchoredPosition().y, -75);
}

class Touches : public UiTest {
protected:
    // Counts for the button of the canvas loaded now. Clicks is not set back here, so a test that
    // loads again does that itself.
    void CountClicks(std::string_view button)
    {
        Find<Button>(button)->OnClick.Add(Owner::Scene(), [this] { ++Clicks; });
    }

    int Clicks = 0;
};

TEST_F(Touches, ReachAButtonOnlyWhileNothingHidesCoversOrLocksIt)
{
    // Rows with Group change the button's parent, and those with Cover add a sibling after it. A
    // fully transparent cover still takes the tap, while a black one with takesHits off lets it
    // through.
    const std::pair<std::string_view, bool> cases[] = {
        {"Group: {}", true},
        {"Group: {Canvas: {enabled: false}}", false},
        {"Group: {CanvasGroup: {interactable: false}}", false},
        {"Group: {CanvasGroup: {takesHits: false}}", false},
        {"Group: {CanvasGroup: {alpha: 0}}", false},
        {"Group: {scale: 0}", false},
        {"Group: {ClipArea: {}, size: 10}", false},
        {"Cover: {panel: '#00000000'}", false},
        {"Cover: {panel: '#000', takesHits: false}", true},
    };
    for (const auto& [setting, reaches] : cases) {
        SCOPED_TRACE(setting);
        const bool isGroup = setting.starts_with("Group");
        // Cuts off the 8 characters up to the opening brace and the closing brace, so that "Group:
        // {scale: 0}" leaves "scale: 0" to stand beside the children.
        const std::string_view fields = setting.substr(8, setting.size() - 9);
        LoadCanvas(fmt::format("{{Group: {{children: {{Go: {{Button: {{}}, at: [300, 0], size: 100, children: "
                               "{{Face: {{panel: '#fff'}}}}}}}}, {}}}, {}}}",
                               isGroup ? fields : "", isGroup ? "" : setting));
        Clicks = 0;
        CountClicks("Go");
        // What PointToPress foretells has to agree with what the real tap below does.
        EXPECT_EQ(Ui::PointToPress(FindNode("Go")).has_value(), reaches);
        Tap(Middle + Vec2(300, 0));
        EXPECT_EQ(Clicks, reaches ? 1 : 0);
    }
}

TEST_F(Touches, ReachAButtonInTheCornerOfAWindowOfAnotherShape)
{
    LoadCanvas("Go: {Button: {}, anchor: TopRight, pivot: TopRight, at: [-20, -20], size: 100, "
               "children: {Face: {panel: '#fff'}}}");
    CountClicks("Go");
    const auto* button = Find<RectTransform>("Go");
    // A window of 4:3 shows the fixed screen's width, and 351 pixels of it above and below.
    Screen::SetWindowSize(Vec2(1024, 768));
    // The window shows 2436 * 3 / 4 = 1827 pixels of height, so its top is at 1125 + 351 = 1476,
    // and the button ends 20 below that.
    EXPECT_EQ(button->WorldRect(), (Rect{{2316, 1356}, {2416, 1456}}));
    Tap({2366, 1406});
    EXPECT_EQ(Clicks, 1);
    // One of 21:9 shows as much above and below as one of 16:9 does, 122.625 pixels, and more at the sides.
    Screen::SetWindowSize(Vec2(1280, 720));
    EXPECT_EQ(button->WorldRect(), (Rect{{2316, 1127.625f}, {2416, 1227.625f}}));
    Screen::SetWindowSize(Vec2(2100, 900));
    // The height shown stays 1370.25 and the width becomes 3197.25, which adds 380.625 on either
    // side: 2436 + 380.625 - 20 = 2796.625.
    EXPECT_EQ(button->WorldRect(), (Rect{{2696.625f, 1127.625f}, {2796.625f, 1227.625f}}));
    Tap({2746, 1177});
    EXPECT_EQ(Clicks, 2);
    Screen::SetWindowSize(std::nullopt);
    EXPECT_EQ(button->WorldRect(), (Rect{{2316, 1005}, {2416, 1105}}));
}

TEST_F(Touches, ThatBeganOnTheScreenBeforeReachNothingOfTheNextUntilTheyEnd)
{
    // A late tap on a button of the screen that moves on by itself, already seen there or still on its way, does not
    // press what the next screen has in that place.
    for (const bool isSeenBefore : {true, false}) {
        SCOPED_TRACE(isSeenBefore ? "seen before the change" : "on its way at the change");
        LoadCanvas("Skip: {Button: {}, size: 100, children: {Face: {panel: '#fff'}}}");
        InputFeed::Press(Middle);
        // Without these frames the press is still waiting in the feed when the next screen loads.
        if (isSeenBefore)
            Step(2);
        LoadCanvas("Gear: {Button: {}, size: 100, children: {Face: {panel: '#fff'}}}");
        Clicks = 0;
        CountClicks("Gear");
        Step(2);
        EXPECT_TRUE(Input::Touches().empty());
        EXPECT_FALSE(Input::IsPointerHeld());
        InputFeed::Lift();
        Step(2);
        EXPECT_EQ(Clicks, 0);
        Tap(Middle);
        EXPECT_EQ(Clicks, 1) << "the next tap is the new screen's";
    }
    // A tap that ended in the last frame of the screen before leaves the next tap to the new one.
    Tap(Middle);
    LoadCanvas("Gear: {Button: {}, size: 100, children: {Face: {panel: '#fff'}}}");
    Clicks = 0;
    CountClicks("Gear");
    Tap(Middle);
    EXPECT_EQ(Clicks, 1);
}

// The content is 1600 high in a view of 400, so it scrolls from 0 to 1200. Go has no size of its
// own and fills the content, so a tap in the view lands on it.
constexpr std::string_view ScrollingList = R"(
        List:
          ScrollView: {content: Content, horizontal: false, verticalScrollbar: Bar}
          size: 400
          children:
            Content: {RectTransform: {}, anchor: TopEdge, pivot: Top, size: [0, 1600], children: {Go: {Button: {}, HitArea: {}}}}
        Bar: {Scrollbar: {axis: Vertical, handle: Handle}, HitArea: {}, at: [300, 0], size: [40, 400], children: {Handle: {panel: "#fff"}}})";

TEST_F(Touches, ClickDespiteASlipButNotAfterADragOrALiftElsewhere)
{
    LoadCanvas(ScrollingList);
    CountClicks("Go");
    Swipe(Middle, {0, 15});
    EXPECT_EQ(Clicks, 1);
    // Starts 5 pixels inside the list's right edge and lifts 10 outside it, so there is no click
    // though the way is short. The 100 pixels after that are a drag, which scrolls instead.
    Swipe(Middle + Vec2(195, 0), {15, 0});
    Swipe(Middle, {0, 100});
    EXPECT_EQ(Clicks, 1);
    EXPECT_GT(Find<RectTransform>("Content")->AnchoredPosition().y, 50);
    EXPECT_TRUE(Input::IsOverUi(Middle));
    EXPECT_FALSE(Input::IsOverUi(Middle - Vec2(0, 300)));
}

TEST_F(Touches, FlingAScrollViewWhichSpringsBackAndFollowsItsBarAndTheWheel)
{
    LoadCanvas(ScrollingList);
    // With game time stopped, the fling and the spring back have to run on unscaled time.
    Time::SetScale(0);
    auto* view = Find<ScrollView>("List");
    const auto y = [&] { return view->Content()->AnchoredPosition().y; };

    Swipe(Middle, {0, -300});
    // Pulled beyond its top, the content gives way by less than the finger's 300 pixels.
    EXPECT_THAT(y(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    RunFor(1.5f);
    EXPECT_NEAR(y(), 0, 0.1f);

    Swipe(Middle, {0, 200});
    const float released = y();
    RunFor(4);
    EXPECT_GT(y(), released + 200);
    EXPECT_EQ(view->Velocity(), Vec2(0));

    // Close to the bar's lower end, which takes the content to its own end at 1600 - 400 = 1200.
    // The handle shows the visible share: 400 / 1600 of 400 pixels is 100.
    Tap(Middle + Vec2(300, -195));
    EXPECT_NEAR(y(), 1200, 0.1f);
    EXPECT_NEAR(Find<RectTransform>("Handle")->Height(), 100, 0.1f);

    InputFeed::Move(Middle);
    InputFeed::TurnWheel({0, 50});
    Step();
    EXPECT_NEAR(y(), 0, 0.1f);
    EXPECT_NEAR(Find<Scrollbar>("Bar")->Value(), 1, 0.001f);
}

TEST_F(Touches, MoveASliderWhichAlsoReportsWhatCodeSets)
{
    LoadCanvas(R"(
        Volume:
          Slider: {max: 10, fill: Fill, onValueChanged: {on: Echo, call: SetValue}}
          HitArea: {}
          size: [400, 50]
          children: {Fill: {panel: "#fff"}}
        Echo: {Slider: {max: 10}})");
    std::vector<float> reported;
    auto* slider = Find<Slider>("Volume");
    slider->OnValueChanged.Add(slider, [&](float value) { reported.push_back(value); });
    Tap(Middle + Vec2(100, 0));
    EXPECT_EQ(Find<RectTransform>("Fill")->Width(), 300);
    slider->SetValue(7.5f);
    slider->SetValue(99);
    // The tap at 300 of 400 pixels reports 7.5, setting the same value again is silent, and 99 is
    // held to the maximum of 10.
    EXPECT_THAT(reported, ElementsAre(7.5f, 10));
    EXPECT_EQ(Find<Slider>("Echo")->Value(), 10);
}

TEST_F(Touches, FocusATextFieldWhichEditsWholeCharacters)
{
    LoadCanvas(R"(
        Field:
          TextField: {label: Label, caret: Caret, limit: 7, secret: true}
          size: [600, 100]
          children: {Label: {text: "", align: Left, children: {Caret: {panel: "#000", size: 4}}}})");
    const auto type = [](std::string_view text, std::initializer_list<Key> keys = {}) {
        InputFeed::TypeText(text);
        Step();
        for (const Key key : keys) {
            InputFeed::PressKey(key);
            InputFeed::ReleaseKey(key);
            Step(2);
        }
    };
    // The field has no focus yet, so this must leave no trace.
    type("unheard");
    Tap(Middle);
    // Left and Backspace remove the € as one character though it has three bytes, and Home and
    // Delete remove the a. That leaves ñb with the caret before it.
    type("añ€b", {Key::Left, Key::Backspace, Key::Home, Key::Delete});
    // Five places of the limit of 7 are free: the line break is dropped, the tag's three
    // characters and 12 go in, and 345 is refused.
    type("<b>\n12345");
    EXPECT_EQ(Find<TextField>("Field")->Text(), "<b>12ñb");
    EXPECT_EQ(Find<UiText>("Label")->Text(), "•••••••");

    Tap({10, 10});
    type("", {Key::Backspace});
    EXPECT_EQ(Find<TextField>("Field")->Text(), "<b>12ñb");
}

class Texts : public UiTest {};

TEST_F(Texts, LoseTheirTagsAndKeepWhatOnlyLooksLikeOne)
{
    // Closing tags may come in the wrong order or without an opening one. An unknown name, an
    // unreadable colour and a lone bracket stay as text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a<i>b</b>c</i><br>", "abc\n"},
        {"1 < 2 <b>x</b> > 0", "1 < 2 x > 0"},
        {"<me@home> <color=#12>", "<me@home> <color=#12>"},
        {"cut</color><color=\"yellow\">off<", "cutoff<"},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(ParseMarkup(markup, 10).Text, plain);

    // The 10 is the plain font size, so a size of 20 becomes a scale of 2. Closing the inner
    // colour brings back the red for c, and tags left open last to the end.
    const StyledText nested = ParseMarkup("<color=red><size=20>a<color=#00ff0080>b</color>c", 10);
    ASSERT_EQ(nested.Spans.size(), 3u);
    EXPECT_EQ(nested.Spans[1].Style.Rgba, 0x00ff0080u);
    EXPECT_EQ(nested.Spans[2].Style, (SpanStyle{.Scale = 2, .Rgba = 0xff0000ff}));
}

TEST_F(Texts, ShrinkToFitAndFindTheLinkUnderAFinger)
{
    LoadCanvas(R"(
        Tight: {text: Extraordinarily long, fontSize: 100, size: [300, 200]}
        Shrunk: {text: Extraordinarily long, fontSize: 100, size: [300, 200], shrinkTo: 10}
        Terms: {text: "Read the\n<link=terms>terms</link> now", fontSize: 80, size: [600, 200], align: TopLeft})");
    EXPECT_TRUE(Find<UiText>("Tight")->Overflows());
    const TextLayout& shrunk = Find<UiText>("Shrunk")->Block().LayOut({300, 200});
    // Shrinking must not go further than needed: the text still fills 292 to 300 of the 300
    // pixels.
    EXPECT_NEAR(shrunk.Extent().x, 296, 4);
    EXPECT_NEAR(shrunk.Extent().y, 2 * 1.25f * shrunk.FontSize(), 0.01f);

    auto* terms = Find<UiText>("Terms");
    // Lines are 80 * 1.25 = 100 high, so the second one begins at the middle, and this point is 50
    // pixels into it, on the link. The points below hit the first line and the text after the
    // link.
    const TextLink* link = terms->LinkAt(Middle + Vec2(-250, -50));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Id, "terms");
    EXPECT_FALSE(terms->LinkAt(Middle + Vec2(-250, 50)));
    EXPECT_FALSE(terms->LinkAt(Middle + Vec2(0, -50)));
}

class Pixels : public UiTest {
protected:
    static constexpr Pixel Red{255, 0, 0, 255};
    static constexpr Pixel White{255, 255, 255, 255};

    // Takes a distance in canvas pixels. The factor fits captures at scale 0.5 and has to change
    // with them.
    static Pixel At(const Image& shot, Vec2 fromMiddle)
    {
        const Int2 place = (Middle + fromMiddle) * 0.5f;
        return shot.At(place.x, place.y);
    }
};

TEST_F(Pixels, ShowRoundCornersFillsClipsAndFadedRenderersInTreeOrder)
{
    LoadCanvas(R"(
        Back: {panel: "#fff"}
        Pie: {panel: "#f00", size: 200, radius: 100, fillDirection: Clockwise, fillAmount: 0.625}
        Window: {ClipArea: {}, at: [400, 0], size: 100, children: {Wide: {panel: "#f00", size: 300}}}
        Faded:
          CanvasGroup: {alpha: 0.5}
          children: {Guest: {sprite: menu/art/icons/star, color: "#000", at: [-400, 0], scale: 100}})");
    const Image shot = Graphics::Capture(0.5f);
    // The pie is filled clockwise from the top by 0.625 * 360 = 225 degrees: (-20, -60) lies at
    // about 198 and is red, (-60, -20) at about 252 and is white. (90, 90) is 127 from the middle,
    // outside the radius of 100, and the clipped window ends at 450.
    const std::pair<Vec2, Pixel> expected[] = {{{50, 50}, Red},    {{-20, -60}, Red}, {{-60, -20}, White},
                                               {{-50, 50}, White}, {{90, 90}, White}, {{440, 0}, Red},
                                               {{460, 0}, White}};
    for (const auto& [point, color] : expected)
        EXPECT_EQ(At(shot, point), color) << point.x << ", " << point.y;
    // Black at half alpha over white gives about 128.
    EXPECT_NEAR(At(shot, {-400, 0}).R, 128, 2);
}

TEST_F(Pixels, OfTextHaveSharpEdgesAtAnyWindowSize)
{
    LoadCanvas(R"(
        Back: {panel: "#fff"}
        Letter: {text: "<color=red>l</color>", fontSize: 200, bold: true})");
    for (const float scale : {0.3f, 1.0f, 1.6f}) {
        const Image shot = Graphics::Capture(scale);
        // One row through the letter crosses its stem, 27 pixels wide at scale 1, so about 8 at
        // 0.3 and 43 at 1.6. What is neither red nor white is a blurred edge.
        const Image row = shot.Cropped(0, shot.Height() / 2, shot.Width(), 1);
        const auto inked = std::ranges::count(row.Pixels(), Red);
        EXPECT_NEAR(static_cast<float>(inked), 27 * scale, 4) << scale;
        EXPECT_LE(row.Width() - inked - std::ranges::count(row.Pixels(), White), 4) << scale;
    }

    Image sheet(100, 100, White);
    DrawLabel(sheet, "l", {50, 50}, {.Size = 60, .Ink = {1, 0, 0}, .Bold = true, .Pivot = {0.5f, 0.5f}});
    EXPECT_EQ(sheet.At(49, 50), Red);
}

} // namespace tests::ui
