/*
 * Sets up a run, plays its frames and takes it down. The constructor claims the data folder before
 * it resets anything shared, then sizes the display and makes the scene. In a frame the clock
 * moves first, then requests and input are handled, then the scene updates, and the layout settles
 * last.
 */
#include "engine/Engine.h"

#include "engine/core/PerRun.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/io/FolderLock.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/templates/Components.h"
#include "engine/ui/Display.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/Input.h"
#include "engine/world/WorldRenderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace rummage {
namespace {

/// Left to itself glibc hands a save's large buffers back to the system, and the next save faults them in again.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

void RegisterComponents()
{
    RegisterUiComponents();

    RegisterGraphicComponents();

    // The 3D world
    InstallWorld();

    // Sound
}

} // namespace

Engine::Engine(EngineOptions options) : m_options(std::move(options))
{
    if (existing() != this)
        throw std::logic_error("an engine is running already");
    if (!m_options.dataDir.empty()) {
        // create_directories also answers false for a folder that already exists, so only an error
        // counts as failure.
        if (std::error_code error; !std::filesystem::create_directories(m_options.dataDir, error) && error)
            throw FolderNotWritable(m_options.dataDir, error);
        m_folderLock = std::make_unique<FolderLock>(m_options.dataDir);
    }
    KeepFreedMemory();
    PerRunBase::ResetAll();
    Display::Resize(m_options.screenSize);
    m_scene = std::make_unique<Scene>();
    RegisterComponents();
}

Engine::~Engine()
{
    // The scene goes while the PerRun values still stand, since its components may use them as
    // they are destroyed.
    m_scene.reset();
    PerRunBase::ResetAll();
}

void Engine::Frame(float seconds)
{
    Time::Advance(seconds);

    Http::Poll();

    Input::Update();
    Layout::Update();

    while (Time::TakeFixedStep()) {
        m_scene->FixedUpdate();
        Physics::Step();
    }

    m_scene->Update();
    Coroutines::Update();

    m_scene->LateUpdate();
    m_scene->DestroyDoomed();

    // A second pass, for what the scene changed since the one above.
    Layout::Update();
}

} // namespace rummage
