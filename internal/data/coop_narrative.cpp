// ZAVO's briefing and closing transmission of the first four co-op
// operations, in the order peers serialise them.
#include "internal/data/narrative_gen.h"

namespace lq::data {

const std::array<Transmission, 8> kCoopNarrative = {{
    {"coop_op01_briefing", 0, 1, "VURO RUZOVIDA // OPERATION 01: OPEN CHANNEL",
     "Two voices on comms. Give me a moment to get used to that. I've opened a command channel for each of you; neither outranks the other. Your sectors overlap only at the relay. Build your own network, mark threats your partner can't see, and wait for both conductors before each wave. I'll keep the relay in view.",
     1},
    {"coop_op01_outro", 6, 1, "VURO RUZOVIDA // OPEN CHANNEL COMPLETE",
     "Both channels are still answering. I nearly called a systems check just to hear it again. Your networks held the relay between them. Take a moment before we go on; I've got the watch.",
     3},
    {"coop_op02_briefing", 0, 2, "VURO RUZOVIDA // OPERATION 02: RELAY RACE",
     "The packets have to cross into your partner's sector before they can be destroyed. One of you must leave a target controlled, exposed, or weakened; the other finishes it. You'll swap roles at the second relay. Keep track of the final payload separately from its escort. Both of you must set up and finish targets before that payload reaches the core. I'll call the crossing.",
     4},
    {"coop_op02_outro", 6, 2, "VURO RUZOVIDA // RELAY RACE COMPLETE",
     "You each had to leave a target for someone else to finish. I kept wanting to intervene. That's going to take some practice. For now, the payload's down and both channels are clear.",
     14},
    {"coop_op03_briefing", 0, 3, "VURO RUZOVIDA // OPERATION 03: CROSSFADE",
     "The mirrored routes overlap in one chamber. Place compatible towers from different owners close enough to form two Resonance Links. Handoffs fill the shared meter. To begin Unison, one of you must request it and the other accept. HELIX will split into two processes. Once one falls, take down its twin before the recovery window closes. I'll count the seconds.",
     16},
    {"coop_op03_outro", 6, 3, "VURO RUZOVIDA // ACT I COMPLETE",
     "There was a moment when I wanted to tell HELIX to stand down, as if it could still hear me. You two had the timing right. Both channels are stable. I'll keep them open while I find our way to the next partition.",
     14},
    {"coop_op04_briefing", 0, 4, "VURO RUZOVIDA // OPERATION 04: SWITCHYARD",
     "CONCORDANCE thinks two commands can't share a destination. You've both made it this far, so I'm inclined to disagree. Player one begins as Architect: select the active gate, preview North, South, or Emergency, then confirm to spend one routing charge. Player two is the Gunner, with an earlier forecast and a stronger prepared South sector. After waves four, eight, and ten, the jobs and traffic direction reverse. Charges refill at each exchange. Escorts lead protected payloads on waves ten and twelve. Send the escorts away, then route the payload into your partner's prepared sector. Both payloads must fall before they reach our shared core.",
     1},
    {"coop_op04_outro", 6, 4, "VURO RUZOVIDA // SWITCHYARD COMPLETE",
     "Both payloads are down, and the switchyard's still running. CONCORDANCE expected you to get in each other's way. I've deleted the message I was drafting about how you should divide the work. It was getting quite long.",
     3},
}};

}  // namespace lq::data
