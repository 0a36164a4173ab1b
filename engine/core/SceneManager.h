#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct Scene {
    std::string name;
    int buildIndex = -1;
};

struct AsyncOperation {
    /// Cleared to hold the scene back; once set, the load finishes at the end of that frame.
    bool allowSceneActivation = true;
    /// Rises to 1 while the scene is held back.
    float progress = 0;
    bool isDone = false;
};

/// A load takes place at the end of the frame and replaces every object not marked DontDestroyOnLoad.
/// Of several loads asked for in one frame the first wins. An unknown scene is logged and not loaded.
class SceneManager {
public:
    /// Scenes get their build indexes in the order they are first registered.
    static void Register(std::string name, Action build);

    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    static const Scene& GetActiveScene();

    static inline Event<const Scene&> sceneLoaded;

    /// Scenes are built by code and have nothing to stream, so a load is ready at the end of the frame that
    /// asked for it; a test may have it take this much game time instead.
    static constexpr float kDefaultAsyncLoadSeconds = 0;
    static inline float asyncLoadSeconds = kDefaultAsyncLoadSeconds;

private:
    friend class Runtime;
    static void Step();
    static void Reset();
};

}  // namespace engine
