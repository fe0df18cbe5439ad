// The common course of a watcher (3027) or a referee (3821) leaving the table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class COrvSessionDriver;
struct CPersonRecord;

// The leaving person's chat line: colour and text, made while the record is still held.
using LeaveLine = std::function<std::pair<unsigned, std::string>(const CPersonRecord&)>;

// My own id: leaving, and the game closes. Anybody else who is held: out of the person-list
// pane, the chat line, out of the application's persons. An unknown id changes nothing.
void OnPersonLeaving(COrvSessionDriver& session, uint32_t personId, const LeaveLine& line);
