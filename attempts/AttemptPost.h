#pragma once

#include "Attempt.h"

#include <string>

// Takes an attempt from the student's program into the teacher's results folder, or into the
// user's own pending folder when the results folder will not take it, through the system's seam
// (AttemptDelivery.h). Both calls block on the file system, a slow share included: the window
// calls them away from the thread that paints the face. Neither raises.
//
// The student's program: ReadResultsSettings (ResultsSettings.h) at start-up; when On, the name
// window, and DeliverPendingAttempts(Folder) off the window's thread; at the face (or the window's
// close), PostAttempt(Folder, attempt) with Computer and Account from AttemptDelivery.h, and one
// line under the face for Pending, Lost or a settings Problem.

// Where an attempt went.
enum class AttemptPostOutcome {
    Delivered, // in the results folder, whole
    Pending, // kept in the pending folder, to be moved on a later start; say so under the face
    Lost, // neither folder took it; say so under the face
};

struct AttemptPostResult {
    AttemptPostOutcome Outcome = AttemptPostOutcome::Lost;
    std::string FileName; // the name it has in the folder that took it
    std::string Reason; // for Pending and Lost: the system's words for what refused it, in English
};

// Writes Value (WriteAttemptJson) as a new file named by AttemptFileName from its end, its
// computer and a random part; a name that is taken gets another random part, a few times. An
// empty ResultsFolder (results on, but the settings named nothing usable) goes to the pending
// folder at once.
AttemptPostResult PostAttempt(const std::string& ResultsFolder, const Attempt& Value);

// What moving the pending attempts found.
struct PendingFlush {
    int Delivered = 0; // moved into the results folder and removed from the pending one
    int Left = 0; // still pending: the folder refused them or they could not be read
};

// Delivers each attempt file of the pending folder into ResultsFolder, under its own name or, when
// that is taken, another random part, and removes it once delivered; a file that fails stays for
// the next start. Nothing is done for an empty ResultsFolder or a pending folder that is missing.
PendingFlush DeliverPendingAttempts(const std::string& ResultsFolder);
