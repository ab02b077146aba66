#pragma once
// AsyncOperation: the handle of a scene load in progress (SceneManager::LoadSceneAsync). Progress
// rises over a few frames to 0.9, where the load waits while allowSceneActivation is false; the
// scene is then switched at the end of a frame, progress becomes 1 and isDone true, and
// `completed` runs. A load that cannot happen (an unknown scene, a bad file) ends done and failed,
// with the reason in the log. Main thread only.

#include "platform/scene/callback_list.h"

namespace engine {

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    CallbackList<AsyncOperation&> completed;

    // The loader's side (SceneManager)
    void ReportProgress(float progress) { progress_ = progress; }
    // Marks the operation done (progress 1 unless it failed) and runs `completed`.
    void Complete(bool failed);

  private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool allowSceneActivation_ = true;
};

}  // namespace engine
