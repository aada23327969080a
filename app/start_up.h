#pragma once
// The program's start: creates the welcome window, whose load fills the
// bank and shows it, and centres it once more.
void start_program();
