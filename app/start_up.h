#pragma once
// The program's start: creates the welcome window, whose load fills the
// bank and shows it, and centres it once more.
void start_program();

// Runs the started program until the last of its windows has closed (or
// "Exit"), then deletes every window; returns the exit status.
int run_program();
