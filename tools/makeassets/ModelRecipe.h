// A model under construction: bones with their pictures and the key frames of each movement,
// turned into .ExportJson text. The recipes of ModelWriter.cpp fill it.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

struct Key {
    int frame = 0;
    float x = 0, y = 0;
    float rotation = 0;  // degrees, clockwise
    float scaleX = 1, scaleY = 1;
    int display = 0;
    std::string event;
    bool tween = true;
};

struct Display {
    std::string frameName;  // as the frame cache knows it
    std::string written;    // as the model text names it (differs only for the hero's parts)
    Canvas picture{1, 1};
    float pivotX = 0.5f, pivotY = 0.5f;
};

struct BoneRecipe {
    std::string name;
    std::string parent;
    float x = 0, y = 0;
    int z = 0;
    std::vector<Display> displays;
};

struct MovementRecipe {
    std::string name;
    int duration = 0;
    bool loop = false;
    std::map<std::string, std::vector<Key>> keys;  // by bone
};

struct ModelRecipe {
    std::string name;
    // Deques, so the references `bone` and `movement` hand out stay valid as more are added.
    std::deque<BoneRecipe> bones;
    std::deque<MovementRecipe> movements;

    BoneRecipe& bone(const std::string& boneName, const std::string& parent, float x, float y, int z);
    MovementRecipe& movement(const std::string& movementName, int duration, bool loop);
    // The model text; its sheet is "<name>0.plist" beside it.
    std::string json() const;
};

}  // namespace art
