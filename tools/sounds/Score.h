#pragma once

#include <map>
#include <string>

#include "tools/sounds/Synth.h"

namespace tools {

inline const Instrument kMarimba{{{1, 1, 1}, {4, 0.25f, 4}, {9.9f, 0.05f, 10}}, 0.003f};
inline const Instrument kBell{{{1, 1, 1}, {2, 0.35f, 1.6f}, {3.01f, 0.15f, 2.5f}, {5.4f, 0.05f, 5}}, 0.002f};
inline const Instrument kKeys{{{1, 1, 1}, {2, 0.3f, 1.5f}, {3, 0.12f, 2.5f}, {4, 0.04f, 3}}, 0.008f};
inline const Instrument kPad{{{1, 1, 0.6f}, {1.004f, 0.6f, 0.6f}, {2.003f, 0.18f, 0.8f}}, 0.5f};
inline const Instrument kBass{{{1, 1, 0.7f}, {2, 0.4f, 1.2f}, {3, 0.12f, 2}}, 0.012f};
inline const Instrument kBlip{{{1, 1, 1}, {2, 0.12f, 2}}, 0.002f};

/// By the name of their file.
using Sounds = std::map<std::string, Track>;

Sounds ComposeEffects();
Sounds ComposeMusic();

}  // namespace tools
