#pragma once
// The menu bar loop. Does not return: the program ends through the quit question.
[[noreturn]] void StartMenu();
