#pragma once

namespace TestSupport {

// Puts every piece of process-wide state back as a fresh start of the app has it, so a test
// never sees what the one before it left, in any order and on any repetition: the registered
// services and repositories, the navigation history and its reactions, work posted to the main
// thread, the analytics and link queues, sounds and vibration, the loading indicator, the
// picture cache, the placeholder decoration, and the shipped texts in English.
//
// It leaves alone what a test installs for its own lifetime through a scoped stand-in (the
// store, the clock, the audio device, the URL opener), because those put themselves back.
void ResetProcess();

}  // namespace TestSupport
