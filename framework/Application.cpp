/*
 * Keeps the one registered application pointer, without owning it, and forwards Quit to the
 * current quit service.
 */
#include "framework/Application.h"

#include "framework/Seams.h"

namespace fw {
namespace {
Application* registered = nullptr;
}

Application* CurrentApplication() { return registered; }
void RegisterApplication(Application* app) { registered = app; }
void Quit(int64_t status) { CurrentServices().quit->Quit(status); }

}  // namespace fw
