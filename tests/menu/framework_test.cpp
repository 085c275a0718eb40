/*
 * Checks how a Context decides which menu window to show when a key is requested, with Probe
 * objects standing in for windows and popups. A request may be held by the gate, bent by a
 * sequence, answered by a condition or sent to the default window; then the old controller is
 * completed and the new one initialized. Probes note those calls in a diary, so tests compare
 * their exact order. The fixture begins with Hall shown and the diary empty.
 */
#include "engine/scene/scene.h"
#include "menu/framework/condition_windows.h"
#include "menu/framework/context.h"
#include "support/engine_test.h"

namespace framework_test {

using namespace menu;
using testing::ElementsAre;
using testing::IsEmpty;

// Hall to Safe become windows, Gate and Note popups. Nowhere gets no controller, which makes it
// the unknown key.
ENUM(Place, Hall, Toys, Books, Office, Safe, Gate, Note, Nowhere);
using enum Place;

using Diary = std::vector<std::string>;

// Writes + for Initialize, - for Complete and ~ for Dispose, followed by its name. The diary is
// held by reference and must outlive the probe.
struct Probe final : Entity, IController, IMenuWindow, IActiveStateController, IDisposable {
    Probe(std::string name, Diary& diary) : Name(std::move(name)), Entries(diary) {}

    void Initialize(const Arguments& args) override
    {
        Args = args;
        Entries.push_back("+" + Name);
    }
    void Complete() override { Entries.push_back("-" + Name); }
    void Dispose() override { Entries.push_back("~" + Name); }
    bool IsActive() const override { return Active; }
    void SetActive(bool active) override { Active = active; }

    std::string Name;
    Diary& Entries;
    Arguments Args;
    // Neither Initialize nor Complete touches this, so it shows what the context itself has set.
    bool Active = false;
};

class WindowContext : public tests::EngineTest {
protected:
    WindowContext()
    {
        for (const Place place : {Hall, Toys, Books, Office, Safe})
            Windows.Controllers[place] = Probes[place] = Make<Probe>(NameOf(place), Entries);
        for (const Place place : {Gate, Note})
            Popups.Controllers[place] = Probes[place] = Make<Probe>(NameOf(place), Entries);
        // These two are the grown-ups' windows: a request for them from a child's window brings up
        // the gate first.
        Probes[Office]->IsRequestParentAccess = Probes[Safe]->IsRequestParentAccess = true;
        Menu.ShowNewMenuWindow(Hall);
        Entries.clear();
    }

    // Empties the diary as it returns it, so the next comparison sees only newer entries.
    Diary Take() { return std::exchange(Entries, {}); }
    std::string Current() const { return Menu.CurrentWindowKey().Text(); }
    // The gate receives the action to answer with as its first argument. If the gate has not been
    // shown, at(0) throws.
    void AnswerGate(bool passed) { std::any_cast<AnswerAction>(Probes[Gate]->Args.at(0))(passed); }

    Diary Entries;
    std::map<Place, Probe*> Probes;
    ContentGroup Windows;
    ContentGroup Popups;
    // Must stay below the two groups: members are built in the order of declaration, and this one
    // is built from them.
    Context Menu{Windows, Popups, Gate, Hall};
};

TEST_F(WindowContext, GoingBackRetracesTheWindowsEachOnceAndNoPopup)
{
    for (const Place place : {Toys, Books, Note, Toys})
        Menu.ShowNewMenuWindow(place);
    // The popup opens over Books without completing it, and adds no step to the way back. Toys was
    // visited twice but is retraced once: from Toys back to Books, then Hall, where further steps
    // back stay.
    EXPECT_THAT(Take(), ElementsAre("-Hall", "+Toys", "-Toys", "+Books", "+Note", "-Books", "+Toys"));
    EXPECT_TRUE(Probes[Books]->Active);

    for (const std::string expected : {"Books", "Hall", "Hall"}) {
        Menu.ShowPreviousWindow();
        EXPECT_EQ(Current(), expected);
    }
    EXPECT_FALSE(Probes[Books]->Active);
}

TEST_F(WindowContext, AnUnknownKeyOrAMereNumberShowsTheDefaultWindow)
{
    // The second key has the number of Books but not its type, so it must not find Books.
    for (const WindowKey key : {WindowKey(Nowhere), WindowKey(static_cast<int>(Books)), WindowKey()}) {
        // Leaves Hall first; otherwise a request that did nothing would pass as well.
        Menu.ShowNewMenuWindow(Toys);
        Menu.ShowNewMenuWindow(key);
        EXPECT_EQ(Current(), "Hall") << key.Text();
    }
}

TEST_F(WindowContext, TheGateStandsBetweenTheChildsWindowsAndTheGrownUps)
{
    Menu.OnWindowChange.Add(Owner::Process(),
                            [this](WindowKey from, WindowKey to) { Entries.push_back(from.Text() + ">" + to.Text()); });
    Menu.ShowNewMenuWindow(Office, {7});
    AnswerGate(false);
    // A refusal leaves Hall untouched, with no "-Hall" in the diary. The change to a popup is
    // reported before its Initialize, that to a window after it.
    EXPECT_THAT(Take(), ElementsAre("Hall>Gate", "+Gate"));

    AnswerGate(true);
    // Office has already passed the gate, so going on to Safe asks no second time.
    Menu.ShowNewMenuWindow(Safe);
    EXPECT_THAT(Take(), ElementsAre("-Hall", "+Office", "Hall>Office", "-Office", "+Safe", "Office>Safe"));
    EXPECT_EQ(std::any_cast<int>(Probes[Office]->Args.at(0)), 7);

    Menu.ShowNewMenuWindow(Toys);
    Menu.ShowWindowWithoutControl(Safe);
    EXPECT_EQ(Current(), "Safe");
    // Back in a child's window the pass is lost: the next request for Safe waits at the gate, and
    // the current key stays Hall.
    Menu.ShowNewMenuWindow(Hall);
    Menu.ShowNewMenuWindow(Safe);
    EXPECT_EQ(Current(), "Hall");
}

TEST_F(WindowContext, ASequenceBendsRequestsUntilAPointLetsThemGo)
{
    Graph graph({Point(Toys, {{2, Office}, {1, Books}}, false), Point(Books, {{1, Toys}}, false),
                 Point(Office, {}, true, {"from the graph"})});
    int completions = 0;
    Menu.SequenceRegistration(&graph, [&] { ++completions; });
    EXPECT_EQ(Current(), "Toys");

    // From Toys, Note changes nothing and Books is a listed way. In Books, Safe is not listed and
    // becomes Toys; in Toys, Hall is not listed and becomes Office, whose 2 outranks the 1 of
    // Books. Office, marked true, ends the sequence, so the last two requests are met as asked.
    const std::pair<Place, std::string> steps[] = {{Note, "Toys"},   {Books, "Books"}, {Safe, "Toys"},
                                                   {Hall, "Office"}, {Books, "Books"}, {Hall, "Hall"}};
    for (const auto& [wanted, shown] : steps) {
        Menu.ShowNewMenuWindow(wanted);
        EXPECT_EQ(Current(), shown) << NameOf(wanted);
    }
    EXPECT_EQ(Probes[Office]->Args.size(), 1u);
    EXPECT_EQ(completions, 1);
}

TEST_F(WindowContext, OnlyTheMostImportantMatchingConditionOpensItsWindow)
{
    const auto condition = [](int priority, Place window) {
        WindowConditionData data;
        data.Priority = priority;
        data.WindowKey = window;
        data.AvailablePreviousWindowsKeys = {Toys};
        data.AvailableNextWindowsKeys = {Hall};
        return data;
    };
    const WindowConditionData lesser = condition(1, Books);
    const WindowConditionData greater = condition(5, Note);
    BaseConditionWindowInvoker first(&lesser, &Menu);
    BaseConditionWindowInvoker second(&greater, &Menu);
    // Declared after the invokers it is given pointers to, so at the end of the test it is
    // destroyed before them.
    ContextConditionWindowInvokersMediator mediator(&Menu, {&first, &second});
    const auto thereAndBack = [this] {
        Menu.ShowNewMenuWindow(Toys);
        Menu.ShowNewMenuWindow(Hall);
        // The last entry tells which window answered the step from Toys to Hall, the one step that
        // both conditions match.
        return Take().back();
    };

    EXPECT_EQ(thereAndBack(), "+Note");
    mediator.RemoveConditionWindowInvoker(&second);
    EXPECT_EQ(thereAndBack(), "+Books");
    mediator.Dispose();
    EXPECT_EQ(thereAndBack(), "+Hall");
}

TEST_F(WindowContext, GroupsCanBeMergedInAndTakenOut)
{
    auto* extra = Make<ContentController>(ControllerMap{{Toys, Make<Probe>("NewToys", Entries)}});
    Menu.AddContextContent(extra);
    Menu.ShowNewMenuWindow(Toys);
    Menu.ShowNewMenuWindow(Books);
    // For a key that both hold, the added group wins over the one already there.
    EXPECT_THAT(Take(), ElementsAre("-Hall", "+NewToys", "-NewToys", "+Books"));

    Menu.RemoveContextContent(extra);
    // The way back skips Toys, whose controller left with its group, although the fixture's own
    // Toys is available again.
    Menu.ShowPreviousWindow();
    EXPECT_THAT(Take(), ElementsAre("-Books", "+Hall"));
}

TEST_F(WindowContext, ADynamicGroupIsAskedOnceForEachKey)
{
    struct Factory final : IDynamicContentGroup {
        Diary Asked;
        Diary Entries;

        IController* GetController(WindowKey key) override
        {
            Asked.push_back(key.Text());
            // Key 2 gets a null answer, and this too must be remembered: the second request shows
            // the default window without asking again. Toys is not asked for, since the context
            // already has it.
            return key == WindowKey(1) ? Make<Probe>("One", Entries) : nullptr;
        }
    } factory;
    auto* dynamic = Make<DynamicContentController>(&factory);
    Menu.AddContextContent(dynamic);
    for (const WindowKey key : {WindowKey(1), WindowKey(2), WindowKey(Toys), WindowKey(1), WindowKey(2)})
        Menu.ShowWindowWithoutControl(key);
    EXPECT_THAT(factory.Asked, ElementsAre("1", "2"));
    EXPECT_THAT(factory.Entries, ElementsAre("+One", "-One", "+One", "-One"));

    dynamic->DestroyController(1);
    EXPECT_EQ(factory.Entries.back(), "~One");
    EXPECT_THAT(dynamic->ContentMap(), IsEmpty());
}

TEST_F(WindowContext, ADynamicContextMakesEvenItsGateWhenThatIsFirstNeeded)
{
    // The wrapped groups only supply controllers; the two made groups start empty and fill as keys
    // are needed. Toys is never requested and so never arrives there.
    DynamicContentController::ContentContainerWrapper windows(Make<ContentController>(Windows));
    DynamicContentController::ContentContainerWrapper popups(Make<ContentController>(Popups));
    ContentGroup madeWindows;
    ContentGroup madePopups;
    DynamicContext context({&windows, &popups, &madeWindows, &madePopups, Gate, Hall});

    context.ShowNewMenuWindow(Office);
    AnswerGate(true);
    context.ShowPreviousWindow();
    // This context has shown nothing yet, so there is no "-Hall" before Office, and the step back
    // falls to the default window.
    EXPECT_THAT(Take(), ElementsAre("+Gate", "+Office", "-Office", "+Hall"));
    EXPECT_FALSE(madeWindows.Controllers.contains(Toys));
}

} // namespace framework_test
