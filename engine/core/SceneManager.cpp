/*
 * Keeps the scene builders and a queue of requested loads. Load calls only add to the queue;
 * `Step` does the destroying and building, so the code that asks for a load runs on in the old
 * scene. Caller and queue share the `AsyncOperation`: progress goes out through it, and leave to
 * activate comes in.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Registration {
    std::string name;
    Action build;
};

struct PendingLoad {
    int buildIndex;
    double startTime;
    std::shared_ptr<AsyncOperation> operation;
};

// A scene's position is its build index, so `Register` replaces a known entry in place, and
// `Reset` drops the pending loads along with the list.
std::vector<Registration> scenes;
std::vector<PendingLoad> pendingLoads;
Scene activeScene;

}  // namespace

void SceneManager::Register(std::string name, Action build) {
    const auto known = std::ranges::find(scenes, name, &Registration::name);
    if (known != scenes.end()) {
        known->build = std::move(build);
    } else {
        scenes.push_back({std::move(name), std::move(build)});
    }
}

void SceneManager::LoadScene(const std::string& name) {
    LoadSceneAsync(name);
}

void SceneManager::LoadScene(int buildIndex) {
    LoadSceneAsync(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    const auto known = std::ranges::find(scenes, name, &Registration::name);
    if (known != scenes.end()) return LoadSceneAsync(static_cast<int>(known - scenes.begin()));
    Log::Error("There is no scene named \"", name, "\"");
    // Not null, but no `Step` knows this operation, so its `isDone` stays false.
    return std::make_shared<AsyncOperation>();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    if (buildIndex >= 0 && buildIndex < std::ssize(scenes)) {
        pendingLoads.push_back({buildIndex, Time::time(), operation});
    } else {
        Log::Error("There is no scene with build index ", buildIndex);
    }
    return operation;
}

const Scene& SceneManager::GetActiveScene() {
    return activeScene;
}

void SceneManager::Step() {
    for (const PendingLoad& load : pendingLoads) {
        const double elapsed = Time::time() - load.startTime + kTimeTolerance;
        // Comparing first keeps a load time of 0 from being divided by.
        load.operation->progress =
            elapsed >= asyncLoadSeconds ? 1 : static_cast<float>(elapsed / asyncLoadSeconds);
    }
    const auto isReleased = [](const PendingLoad& load) { return load.operation->allowSceneActivation; };
    const auto released = std::ranges::find_if(pendingLoads, isReleased);
    if (released == pendingLoads.end()) return;

    const PendingLoad load = *released;
    // Drops every released load, including those that lost to the first; loads still held back
    // stay queued. `load` had to be copied before this.
    std::erase_if(pendingLoads, isReleased);
    World::DestroyAll(false);
    // A copy, since a builder that registers scenes could reallocate the list while it runs.
    const Registration scene = scenes[load.buildIndex];
    // Set before building, so that new objects already see their own scene as the active one.
    activeScene = {scene.name, load.buildIndex};
    World::Build(scene.build);
    load.operation->progress = 1;
    load.operation->isDone = true;
    sceneLoaded.Invoke(activeScene);
}

void SceneManager::Reset() {
    scenes.clear();
    pendingLoads.clear();
    activeScene = {};
    sceneLoaded.Clear();
    asyncLoadSeconds = kDefaultAsyncLoadSeconds;
}

}  // namespace engine
