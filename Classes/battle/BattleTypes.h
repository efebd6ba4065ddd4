// The small vocabularies every part of the battle shares: what an actor is doing, what a cell
// holds, and the shared-reference holder that scheduled work keeps on the records it touches.
#pragma once

// An actor's state.
enum PersionState {
    PersionState_None = 0,
    PersionState_Duck = 1,  // coming up out of its hole
    PersionState_Stand = 2,
    PersionState_Attack = 3,
    PersionState_Skill = 4,
    PersionState_Hurt = 5,
    PersionState_Dead = 6,
};

// What a cell holds; `PersionType_All` asks the range queries for cells of any content.
enum PersionType {
    PersionType_Null = 0,
    PersionType_Player = 1,
    PersionType_Enemy = 2,
    PersionType_Prop = 3,
    PersionType_Partner = 4,
    PersionType_Other = 5,
    PersionType_All = 6,
};

// How the player kills a monster kind.
enum TouchDeadType {
    TouchDeadType_Tap = 0,
    TouchDeadType_Hold = 1,
    TouchDeadType_Swipe = 2,
    TouchDeadType_SunProp = 3,
};
