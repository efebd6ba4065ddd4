// One running damage-over-time entry of an actor.
#pragma once

struct ContinueHurt {
    float leftTime = 0;   // seconds left
    float hurtRate = 0;   // seconds between two ticks
    float hurtValue = 0;  // damage per tick
};
