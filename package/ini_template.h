#pragma once
// The commented Dustveil.ini of the release package: every section and key
// with its default and what it does, generated from the trainer's own table.
#include <string>

std::string SettingsFileTemplate(const char* version);
