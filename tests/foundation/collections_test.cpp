/*
 * Tests the collection helpers: random bags, wrapping lists, sorts, argument lookup, parameter
 * parsing and slices. Random results are checked by properties that must hold for any draw, or by
 * enough repetitions to reach every outcome. Much of the rest pins down the edges: what an empty,
 * missing or mistyped value gives, and which of these throw.
 */
#include "foundation/collections/arguments.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/collections/pointers.h"
#include "foundation/collections/sorting.h"
#include "foundation/loop_list.h"
#include "foundation/random_list.h"
#include "support/engine_test.h"

namespace collections_test {

using namespace foundation;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The gap at 2 is used by the parser test, which needs a number that is no member.
ENUM(Size, Small = 1, Big = 3);

using Collections = tests::EngineTest;

std::vector<int> Draw(RandomList<int>& bag, int count)
{
    std::vector<int> drawn;
    while (count-- > 0)
        drawn.push_back(bag.Get());
    return drawn;
}

TEST_F(Collections, ABagGivesEachOncePerCycleAndNeverTwiceRunning)
{
    RandomList<int> bag{1, 2, 3};
    std::set<std::vector<int>> orders;
    int last = 0;
    for (int cycle = 0; cycle < 200; ++cycle) {
        const std::vector<int> drawn = Draw(bag, 3);
        ASSERT_THAT(drawn, UnorderedElementsAre(1, 2, 3));
        // The last draw of one cycle must differ from the first of the next. Starting at 0, which
        // is not in the bag, lets the first cycle pass.
        ASSERT_NE(drawn.front(), last);
        last = drawn.back();
        orders.insert(drawn);
    }
    // Three items have 3! = 6 orders, and 200 cycles are ample to meet them all.
    EXPECT_EQ(orders.size(), 6u);

    RandomList<int> single{7};
    // With a single item a repeat cannot be avoided, so the rule against repeats gives way. An
    // empty bag returns a default value, here 0.
    EXPECT_THAT(Draw(single, 2), ElementsAre(7, 7));
    EXPECT_EQ(RandomList<int>().Get(), 0);
}

TEST_F(Collections, ABagTellsTheCurrentCycleFromLaterOnes)
{
    std::vector list{1, 2, 3};
    auto bag = RandomList<int>::Sharing(list);
    bag.Reset();
    bag.Add(4);
    // The three removals differ in reach. RemoveFromAll takes 1 from the shared list but leaves it
    // in the current cycle, RemoveLeft takes 2 from the current cycle only, and Remove takes from
    // both.
    EXPECT_TRUE(bag.RemoveFromAll(1));
    EXPECT_TRUE(bag.RemoveLeft(2));
    // With 1 already gone, list[1] is 3. That leaves {2, 4} in the list and {1, 4} for the rest of
    // this cycle.
    EXPECT_TRUE(bag.Remove(list[1]));
    EXPECT_THAT(list, ElementsAre(2, 4));
    EXPECT_THAT(Draw(bag, 2), UnorderedElementsAre(1, 4));
    EXPECT_THAT(Draw(bag, 2), ElementsAre(testing::AnyOf(2, 4), testing::AnyOf(2, 4)));
}

TEST_F(Collections, AStackedBagDrawsTheNewestAndRemovesEveryEqual)
{
    RandomList bag(std::vector{5, 5}, DrawOrder::Stack);
    for (const int added : {1, 2, 3})
        bag.Add(added);
    EXPECT_EQ(bag.Get(), 3);
    // Both fives leave the current cycle but stay in the bag, which is why they are back among the
    // last five draws.
    EXPECT_TRUE(bag.RemoveLeft(5));
    EXPECT_THAT(Draw(bag, 2), ElementsAre(1, 2));
    // MoveNext reports the end of the cycle, while a further Get simply begins a new one.
    EXPECT_FALSE(bag.MoveNext());
    EXPECT_THAT(Draw(bag, 5), UnorderedElementsAre(1, 2, 3, 5, 5));
}

TEST_F(Collections, RandomPicksReachEveryElementAndSurviveEmptiness)
{
    const Size array[] = {Size::Small, Size::Big};
    std::set<Size> picked;
    for (int i = 0; i < 50; ++i)
        picked.insert(Feature::Some(array));
    EXPECT_EQ(picked.size(), 2u);

    std::vector<Node*> none;
    // Some answers an empty collection with a default value, a null pointer or a zero, whereas
    // Random throws.
    EXPECT_EQ(Feature::Some(none), nullptr);
    EXPECT_EQ(Feature::Some(std::map<std::string, int>()).second, 0);
    EXPECT_EQ(Feature::Some({4, 4}), 4);
    EXPECT_THROW(Feature::Random(none), std::out_of_range);
    // Asking for more elements than there are gives all of them, without repeats.
    EXPECT_THAT(CollectionExtensions::GetRandomElements(std::vector{1, 2}, 5), UnorderedElementsAre(1, 2));
    // Only the values in the second list are dropped. The repeated 1 stays, so the result is not a
    // set.
    EXPECT_THAT(Feature::Distinct<int>({1, 2, 1, 3}, {2}), ElementsAre(1, 1, 3));
}

TEST(LoopList, WrapsEveryIndex)
{
    LoopList<char> list{'a', 'b', 'c'};
    // Indices wrap in both directions: with three items -4 becomes 2 and 7 becomes 1. INT_MIN is
    // included because it cannot be negated in an int; it wraps to 1.
    for (const auto& [index, expected] : {std::pair(-1, 'c'), {3, 'a'}, {-3, 'a'}, {-4, 'c'}, {7, 'b'}, {INT_MIN, 'b'}})
        EXPECT_EQ(list[index], expected) << index;

    // Insertion and removal wrap too: 3 becomes 0, giving "xabc", and -1 then removes the last
    // item.
    list.Insert(3, 'x');
    list.RemoveAt(-1);
    EXPECT_EQ(std::string(list.begin(), list.end()), "xab");
    list.Clear();
    // An empty list has nothing to wrap to, so reading throws, yet inserting at 0 still works.
    EXPECT_THROW(list[0], std::out_of_range);
    list.Insert(0, 'z');
    EXPECT_EQ(list[5], 'z');
}

TEST_F(Collections, EverySortAgreesWithTheStandardOne)
{
    using Item = std::pair<int, int>;
    for (int round = 0; round < 200; ++round) {
        std::vector<Item> items;
        // Lengths run from 0 to 11, so empty and single-item lists are covered. The narrow key
        // range makes ties common, and the second number records the original position to reveal
        // any change among equals.
        for (int i = 0; i < round % 12; ++i)
            items.emplace_back(Random::Range(0, 4), i);
        std::vector<Item> sorted = items;
        std::ranges::stable_sort(sorted, {}, &Item::first);

        // The copies are made before MergeSort is given items itself.
        std::vector<Item> bubble = items, insertion = items, selection = items, heap = items;
        EXPECT_EQ(SortingExtensions::BubbleSort(bubble, &Item::first), sorted);
        EXPECT_EQ(SortingExtensions::InsertionSort(insertion, &Item::first), sorted);
        EXPECT_EQ(SortingExtensions::MergeSort(items, &Item::first), sorted);
        // Selection and heap sort get no key, so they compare whole pairs. The position then
        // breaks ties, and they match the stable result without being stable themselves.
        EXPECT_EQ(SortingExtensions::SelectionSort(selection), sorted);
        EXPECT_EQ(SortingExtensions::HeapSort(heap), sorted);
    }
}

TEST_F(Collections, ArgumentsAreFoundByTypeOrByName)
{
    Node* node = Node::Create("Cat");
    // The node is stored as an Entity pointer, so finding it as a Node shows that the lookup goes
    // by the object's real type.
    const Arguments args{1, 8, static_cast<Entity*>(node), NamedArgument("name", "Tom")};
    EXPECT_EQ(ArgumentsExtension::TryGetValue<int>(args, [](int value) { return value > 1; }), 8);
    EXPECT_EQ(ArgumentsExtension::TryGetValue<Node*>(args), node);
    // The text sits inside a named argument, which a search by type does not open.
    EXPECT_FALSE(ArgumentsExtension::TryGetValue<std::string>(args));
    EXPECT_FALSE(ArgumentsExtension::TryGetValue<Component*>(args));

    const auto named = ArgumentsExtensions::GetArguments(args);
    EXPECT_EQ(ArgumentsExtensions::GetValue<std::string>(named, "name"), "Tom");
    // An absent name gives a default value, but a present one of another type throws.
    EXPECT_EQ(ArgumentsExtensions::GetValue<int>(named, "age"), 0);
    EXPECT_THROW(ArgumentsExtensions::GetValue<int>(named, "name"), std::bad_any_cast);
}

TEST(DictionaryParametersParser, NarrowsButNeverChangesKind)
{
    const DictionaryParametersParser parser(
        {{"wide", int64_t{3}}, {"huge", int64_t{1} << 40}, {"real", 5.0}, {"two", 2}});
    EXPECT_EQ(parser.TryGetEnum<Size>("wide"), Size::Big);
    // 2 is an ordinary number but no member of Size, so the result is empty.
    EXPECT_FALSE(parser.TryGetEnum<Size>("two"));
    EXPECT_EQ(parser.TryGetFloat("real"), 5.0f);
    // 5.0 is whole and still not taken as an int. A value of the right kind that does not fit,
    // such as 2 to the power of 40, throws instead of coming back empty.
    EXPECT_FALSE(parser.TryGetInt("real"));
    EXPECT_THROW(parser.TryGetInt("huge"), std::overflow_error);
}

TEST_F(Collections, SlicesMergesAndRepeatsAreTakenWithinBounds)
{
    const std::vector numbers{1, 2, 3, 2, 2};
    // The arguments are start and length: 1 and 2 take the items at indices 1 and 2. Start 4 with
    // length 2 would pass the end of five items.
    EXPECT_THAT(ArrayExtensions::SubArray(numbers, 1, 2), testing::ElementsAre(2, 3));
    EXPECT_THROW(ArrayExtensions::SubArray(numbers, 4, 2), std::out_of_range);
    EXPECT_THAT(CollectionExtensions::GetDuplicatedValues(numbers), testing::ElementsAre(2));

    std::map<int, char> letters{{1, 'a'}, {2, 'b'}};
    // A key that already exists takes the new value, so 2 changes from 'b' to 'c'.
    EXPECT_EQ(DictionaryExtension::Append(letters, {{2, 'c'}}), (std::map<int, char>{{1, 'a'}, {2, 'c'}}));

    EXPECT_EQ(LumboRandom::Range(5, 5), 5);
    // With one argument the range starts at 0 and leaves out the bound, so 0 is the only result.
    EXPECT_EQ(LumboRandom::Range(1), 0);
    EXPECT_THROW(LumboRandom::Range(2, 1), std::out_of_range);
}

TEST_F(Collections, ARecordIsFoundByWhatItHolds)
{
    struct Place {
        int Node = 0;
    };
    std::vector<Place> places{{1}, {2}, {2}};
    // The first match wins, and the result points into the vector itself, not to a copy.
    EXPECT_EQ(RecordWith(places, 2, &Place::Node), &places[1]);
    EXPECT_EQ(RecordWith(places, 3, &Place::Node), nullptr);
}

} // namespace collections_test
