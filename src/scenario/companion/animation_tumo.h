/*
 * Names one character's animations at two levels, and tells from the type of a value which level
 * it belongs to. A value of the first list stands for a whole composite, while the second list
 * names the single animations that are layered to make one. Names such as Idle, Dance and Walk
 * stand in both lists, so the type and not the text says which is meant. Numbering in the first
 * list starts at 5, which makes Bend_Touch 6 and Bend_Touch_Talk 7. A name put in the middle moves
 * the number of each one after it, whereas one added at the end moves none.
 */
#pragma once

#include "engine/core/enum.h"

namespace scenario {

/// What stories ask Tumo to do. assets/characters/tumo/mixing.yaml says which layers and items each is made of.
ENUM(AnimationTumo, Bend_Talk = 5, Bend_Touch, Bend_Touch_Talk, Bends_Back, Clouds_Lie_Watching,
     Clouds_Lie_Watching_Talk, Clouds_Lie_Watching_Talk_Show, Cook_Mini_G_Eat, Cook_Mini_G_Happy, Cook_Mini_G_Idle,
     Cook_Mini_G_Idle_Talk, Cook_Mini_G_Nervous, Cook_Mini_G_Sad, Dance, Dance_Talk, Drive, Drive_Bike,
     Hail_Idle_Hail_Hand, Hail_Idle_Hail_Talk, Hail_Show_Bottom, Hail_Sit_Idle, Hail_Sit_Play, Hail_Sit_Play_Talk,
     Hail_Sit_Talk, Hail_Sit_Up_Hail, Happy_Basket, Hello_Bike, Horse_Fear, Horse_Style, Horse_Walk, Idle, Idle_Back,
     Idle_Ball, Idle_Ball_Talk, Idle_Basket, Idle_Basket_Eye, Idle_Basket_Sad, Idle_Basket_Talk, Idle_Basket_Top,
     Idle_Bike, Idle_Biscuit, Idle_Biscuit_Crumble, Idle_Biscuit_Talk, Idle_Blueberries_Eat, Idle_Blueberries_Show_Talk,
     Idle_Blueberries_Show_Talk2, Idle_Blueberries_Talk_Show, Idle_Cry, Idle_Eat, Idle_Eat_Biscuit, Idle_Grasshoper,
     Idle_Hand_No_Snow, Idle_Hand_Snow, Idle_Hand_Snow_Talk, Idle_Hands_Talk, Idle_Headphones, Idle_Headphones_Dress,
     Idle_Headphones_Talk, Idle_Hello, Idle_Hello_Talk, Idle_Knocks, Idle_Laugh, Idle_Laugh_Talk, Idle_Lie, Idle_Listen,
     Idle_Look_Bottom, Idle_Look_Bottom_Talk, Idle_Look_Bottom_Talk2, Idle_Look_Far, Idle_Look_Talk, Idle_Look_Top,
     Idle_Look_Top_Talk, Idle_Looking_Back, Idle_Malin_Basket_Down, Idle_Malina_Basket_Eat,
     Idle_Malina_Basket_Talk_Down, Idle_Malina_Eat, Idle_Malina_Show_Talk, Idle_Mango_Down, Idle_Mango_Hand, Idle_Moto,
     Idle_Pandle, Idle_Pandle_Swim, Idle_Pandle_Talk, Idle_Pandle_Tap, Idle_Pandle_Win, Idle_Pig, Idle_Rope,
     Idle_Rub_Head, Idle_Show, Idle_Show_Bottom_Talk, Idle_Show_Talk, Idle_Show_Talk_Right, Idle_Show_Top,
     Idle_Show_Top_Talk, Idle_Sit, Idle_Sit_Talk, Idle_Sit_Talk_Hand, Idle_Sit_Zhuu, Idle_Sleep_Fall, Idle_Sleep_Fall2,
     Idle_Sneeze, Idle_Sniffs, Idle_Step, Idle_Surprise, Idle_Surprise_Talk, Idle_Swim, Idle_Swim_Hand,
     Idle_Swim_Hand_Hy, Idle_Swim_Talk, Idle_Talk, Idle_Talk_Rotate, Idle_Think, Idle_Think_Talk, Idle_Touch,
     Idle_Touch_Nose, Idle_Touch_Talk, Idle_Touch_Top, Idle_Wow, Inaction, Intro_1, Jump, Jump_Grasshoper, Kiwi_Idle,
     Kiwi_Idle_Talk, Kiwi_Idle_Toch, Lie, Lie_Surprise_Talk, Lie_Talk, No, No_Grasshoper, Pull_Neck, Rain_Tumo_Moving,
     Rain_Idle_Looking_Sky, Rain_Idle_Looking_Sky_Talk, Rain_Idle_Talk, Rain_Idle_Umbrella, Rain_Open_Idle_Umbrella,
     Rain_Open_Idle_Umbrella_Talk, Rain_Sit_Talk_Umbrella, Rain_Sit_Umbrella, Rain_Touch_Hand, Rain_Walk_Umbrella,
     Rain_Water, Ready_Jump_Grasshoper, Run, Run_Basket, Run_Eek, Run_Meteor, Run_Talk, Sad, Sad_Grasshoper, Sad_Talk,
     Scare, Scare_Talk, Shakes, Shows_Claws, Sit, Sit_Confused, Sit_Confused_Talk, Sit_Feather, Sit_Feather_Take,
     Sit_Feather_Talk, Sit_Glass, Sit_Glass_Drinking, Sit_Glass_Talk, Sit_Glasses, Sit_Hand, Sit_Hand_Talk, Sit_Hello,
     Sit_Laugh, Sit_Look_Bottom, Sit_Look_Bottom_Talk, Sit_Look_Top, Sit_Look_Top_Think, Sit_Look_Top_Think_Talk,
     Sit_Malina_Basket, Sit_Malina_Basket_Down, Sit_Malina_Basket_Eat, Sit_Malina_Basket_Like, Sit_Malina_Basket_Malina,
     Sit_Malina_Basket_Talk, Sit_Malina_Basket_Talk_Miska, Sit_Ring, Sit_Ring_Sleep, Sit_Ring_Sleep_Play,
     Sit_Ring_Sleep_Talk, Sit_Ring_Sleep_Yawn, Sit_Show, Sit_Show_Like, Sit_Stop, Sit_Stop_Hello, Sit_Stop_Talk,
     Sit_Stop_Talk_Look, Sit_Stop_Talk_Show, Sit_Stroking, Sit_Sun, Sit_Sun_Look, Sit_Sun_Look_Talk, Sit_Take_Snowball,
     Sit_Talk, Sit_Talk_Show, Sit_Uh, Sleep, Sleep_Yawn, Star_Lie_Watching_Close, Step, Step_2, Stop, Sweater,
     Sweater_Hugs, Sweater_Talk, Swim_Forward, Swim_Forward_Talk, Tap, Tap_Bike, Tap_Sit, Tap_Sit_2, Throws_stick,
     Up_Pandle, Walk, Walk_Basket, Walk_Basket_No, Walk_Duck, Walk_Duck_Talk, Walk_Headphones, Walk_Look,
     Walk_Look_Bottom, Walk_Show_Nose, Walk_Show_Tail, Walk_Sun_Show, Walk_Sun_Show_Talk, Walk_Talk, Walk_Whistle,
     Wheel, Win, Wow_Talk, _Clip, Ball, Ball_2, Ball_Happy, Ball_Throw, Bend_Biscuit_Crumble, Beans_Idle,
     Beans_Idle_Talk, Beans_Look_Idle, Beans_Look_Idle_Talk, Idle_Basket_Beans_Hand_Up, Idle_Basket_Beans_Hand_Up_B,
     Idle_Basket_Beans_Hand_Up_B_Talk, Sit_Eat_Pear, Sit_Pear_Talk, Watering_Idle, Watering_Idle_Talk, Idle_Caramel,
     Idle_Caramel_Talk, Idle_Lamp, Idle_Lamp_Happy, Idle_Lamp_Look, Idle_Lamp_Talk, Walk_Lamp, Walk_Lamp_Show_Talk,
     Idle_Halloween, Idle_Halloween_Funny_1, Idle_Halloween_Funny_2, Idle_Halloween_Funny_3, Idle_Halloween_Talk,
     Idle_Halloween_Tap, Win_Talk, Dance_Present, Idle_Present, Idle_Present_Talk, Sit_Sleight_Jump,
     Sit_Sleight_Jump_Talk, Sit_Sleight_Leg, Sit_Sleight_Ride, Snowball_Run_Shoot, Snowball_Shoot, Idle_Touch_Top_Talk,
     Rain_Touch_Puddle);

/// The animations of his rig, which are those layers.
ENUM(AnimationTumoBase, Bend, Bend_Play, Bend_Take, Bend_Touch, Catch_2_Hands, Controller_Eyes, Controller_Show,
     Cook_Eat, Cook_Hold, Cook_Idle, Crumble, Cry, Dance, Dance_Hands_Hold_Item, Drag_Drop, Drink_Sit, Drive_Bicycle,
     Eat_Right, Glass_Sit, Hand_2_Hold_Item, Hand_2_Sit, Hand_2_Sit_Back, Hand_Closed, Hand_Closed_Top,
     Hand_Closed_Top_Umbrella, Hand_Closed_Top_Umbrella_Bend, Hand_Dress, Hand_Eat, Hand_Hold_Item, Hand_Run,
     Hand_Right, Hand_Show, Hand_Think, Hands_Hold_Item, Hands_Hold_Item_Show, Hands_Pandle, Hands_Pandle_Swim,
     Hands_Pandle_Tap, Hands_Top_Items, Happy, Happy_Item, Head_Closed_Eyes, Head_Dance, Head_Drink, Head_Eat,
     Head_Hair, Head_Hair2, Head_Happy, Head_Idle, Head_Laugh, Head_Look, Head_No, Head_Sad, Head_Scare, Head_Serious,
     Head_Shock, Head_Sleep, Head_Sniff, Head_Talk, Head_Think, Head_Whistle, Head_Wink, Hello, Hello_Sit, Idle,
     Idle_Halloween_Funny_1, Idle_Halloween_Tap, Idle_Shock_Hand, Jump, Knocks, Laugh, Lie, Lie_Back, Like_Sit,
     Lift_Up_2_Hands, Pear_Move, Pick_Up_2_Hands, Play_Ring, Rub, Run, Shakes, Show_Right, Scratches_Head, Sit,
     Sit_Animal, Sit_Bicycle, Sit_Feather_Take, Sit_Laugh, Sit_Moto, Sit_Sleight, Sit_Sleight_Leg, Sit_Stop, Sit_Sun,
     Sit_Top, Sleep_Fall, Sleep_Fall2, Sneeze, Snowball_Shoot, Step, Step_Back, Swim, Sweater, Sweater_Caress,
     Take_Pockets, Tap, Tap_Bicycle, Tap_Sit, Think, Think_Sit, Think_Sit_Top, Throw_2_Hands, Throws_Stick, Touch_Foot,
     Touch_Head, Touch_Nose, Walk, Walk_Duck, Walk_Nose, Win);

/// Whether a skeleton's animations are composites that go through the mixer.
ENUM(CharacterWithMixer, None, Tumo);

// Holds no state, so it is used without an object. The answer hangs on the type of the animation
// alone, which makes this the place to extend when another character gets composites: that takes
// an enumerator in `CharacterWithMixer` and a case in the function below. Until both are there,
// the new character's enum falls through to `None`, like any other type that is not
// `AnimationTumo`.
struct MixedAnimationExtensions {
    // The parameter has no name because its value is not read; it is there so that the compiler
    // can deduce `Animation`. Deduction through a const reference drops the const of the argument,
    // so a const variable of type `AnimationTumo` still gives `Tumo`. Writing the template
    // argument out as `const AnimationTumo` would give `None`, since `is_same_v` counts const as a
    // difference.
    template <class Animation>
    static constexpr CharacterWithMixer GetCharacterType(const Animation&)
    {
        // The match is exact, with no conversion tried. A `Walk` of type `AnimationTumo` gives
        // `Tumo`, while a `Walk` of type `AnimationTumoBase` gives `None`, although the two are
        // spelled alike. A string that holds the name of a composite gives `None` as well, so the
        // question has to be asked while the value still has its enum type, before it is turned
        // into text.
        return std::is_same_v<Animation, AnimationTumo> ? CharacterWithMixer::Tumo : CharacterWithMixer::None;
    }
};

} // namespace scenario
