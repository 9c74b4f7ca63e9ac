// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files read and written line by line: the reader, the line writer and
// the whole-file writes together, for code that uses them all. Each has a
// header of its own.

#include "platform/AtomicWrite.h"
#include "platform/FileFacts.h"
#include "platform/LineReader.h"
#include "platform/LineWriter.h"
