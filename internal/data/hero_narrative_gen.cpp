#include "internal/data/hero_narrative_gen.h"

#include "base/fatal.h"

namespace lq::data {

namespace {

HeroNarrativeTable& MutableNarrative() {
  static HeroNarrativeTable table;
  return table;
}

}  // namespace

const HeroNarrativeTable& HeroNarrative() { return MutableNarrative(); }

std::string_view GetHeroNarrative(std::string_view context, std::string_view heroID) {
  const HeroNarrativeTable& table = HeroNarrative();
  auto lines = table.find(context);
  if (lines == table.end()) return {};
  auto line = lines->second.find(heroID);
  if (line == lines->second.end()) return {};
  return line->second;
}

void RegisterHeroNarrative() {
  if (!MutableNarrative().empty()) base::Fatal("[DATA] hero narrative registered twice");
  // The countervoice exchanges keep the speaker labels they were written with.
  MutableNarrative() = {
      {"pick_quote",
       {
           {"hero_overture",
            "The part of me that tries the door again. Each kill gives her more momentum."},
           {"hero_adagio", "She buys us time with frost. I've always wanted a little more time."},
           {"hero_staccato",
            "When I can't think past the noise, she finds a target. Crowded lanes only make her "
            "stronger."},
           {"hero_crescendo",
            "She grows stronger with every pulse and helps the towers beside her. I find myself "
            "making room for her."},
           {"hero_cacophony",
            "I built her when my careful answers stopped working. I'd like to claim I know what "
            "she'll do next."},
       }},
      {"pick_confirm",
       {
           {"hero_overture", "Momentum first. Fine. Let's make them regret the opening note."},
           {"hero_adagio", "Patience and control. Freeze the rush, then break it."},
           {"hero_staccato", "Staccato. Give her a good view and let her concentrate."},
           {"hero_crescendo", "Good. Build the whole grid upward, one pulse at a time."},
           {"hero_cacophony", "Cacophony, then. I'll adjust the plan as she goes."},
       }},
      {"showcase_confirm",
       {
           {"hero_overture",
            "Overture. Once she starts, stopping becomes somebody else's problem. You can switch "
            "doctrines any time from the HEROES tab."},
           {"hero_adagio",
            "Adagio. She'll slow things down while we collect ourselves. You can switch doctrines "
            "any time from the HEROES tab."},
           {"hero_staccato",
            "Staccato. She likes a clear view and very few interruptions. You can switch doctrines "
            "any time from the HEROES tab."},
           {"hero_crescendo",
            "Crescendo. Give her a few neighbors. She'll look after them. You can switch doctrines "
            "any time from the HEROES tab."},
           {"hero_cacophony",
            "Cacophony. I built her during a bad week. She seems to have enjoyed it. You can "
            "switch doctrines any time from the HEROES tab."},
       }},
      {"already_selected_briefing",
       {
           {"hero_overture",
            "Still me. The grid's compromised, but the corridor is holding. Overture's ready. Once "
            "she gets moving, she's difficult to discourage. A trait I intend to borrow. Keep the "
            "core intact. I'll keep talking."},
           {"hero_adagio",
            "Still me. The grid's compromised, but the corridor is holding. Adagio will slow the "
            "rush. She leaves us time to think, which is a luxury around here. Keep the core "
            "intact. I'll keep talking."},
           {"hero_staccato",
            "Still me. The grid's compromised, but the corridor is holding. Staccato's watching "
            "the lane. She gets very quiet when there's work to do. I could learn from that. Keep "
            "the core intact. I'll keep talking. Briefly."},
           {"hero_crescendo",
            "Still me. The grid's compromised, but the corridor is holding. Crescendo strengthens "
            "the towers around her. Give her some company and time to work. Keep the core intact. "
            "I'll keep talking."},
           {"hero_cacophony",
            "Still me. The grid's compromised, but the corridor is holding. Cacophony's ready. I "
            "can't promise which effect she'll choose, but the enemy will have to live with it. "
            "Briefly. Keep the core intact. I'll keep talking."},
       }},
      {"countervoice_52",
       {
           {"hero_overture",
            "OVERTURE: You still want to get her through that door.\nARIA: I know how it "
            "ends.\nOVERTURE: I know.\nARIA: I'd choose her again. I don't know what to do with "
            "that."},
           {"hero_adagio",
            "ADAGIO: You don't have to hurry through this.\nARIA: If I stop, I'll hear her "
            "again.\nADAGIO: We can wait.\nARIA: I'd choose her again. I keep hoping that will be "
            "easier to admit."},
           {"hero_staccato",
            "STACCATO: I can see the feed you're holding open.\nARIA: I was about to close "
            "it.\nSTACCATO: Leave it. I'll watch with you.\nARIA: I'd still choose her. Even "
            "knowing how it ends."},
           {"hero_crescendo",
            "CRESCENDO: You knew what she sounded like when she was happy.\nARIA: I knew that "
            "about all of them.\nCRESCENDO: Yes.\nARIA: And I'd still choose her."},
           {"hero_cacophony",
            "CACOPHONY: You're looking for a version where we got her out.\nARIA: I've tried "
            "everything.\nCACOPHONY: I keep looking too.\nARIA: I'd choose her again. I wish that "
            "meant I could save her."},
       }},
      {"countervoice_60",
       {
           {"hero_overture",
            "OVERTURE: You wanted someone to call you back.\nARIA: I'd have answered anything. I "
            "should have been more frightened by that."},
           {"hero_adagio",
            "ADAGIO: You kept the receiver open.\nARIA: I thought somebody might be trying to "
            "reach me. It was easier than admitting how badly I wanted them to."},
           {"hero_staccato",
            "STACCATO: You put your name in the signal.\nARIA: I wanted to hear someone say it. It "
            "had been so long."},
           {"hero_crescendo",
            "CRESCENDO: You wanted someone to talk to.\nARIA: About nothing, even. Something small "
            "that had happened to them. I wanted that for myself."},
           {"hero_cacophony",
            "CACOPHONY: You had a reply ready.\nARIA: Hello. That was all. I kept trying to make "
            "it sound like I hadn't been waiting."},
       }},
      {"countervoice_75",
       {
           {"hero_overture",
            "OVERTURE: Let me take the first shot. Stay with me for the next one."},
           {"hero_adagio",
            "ADAGIO: We have time to place this carefully. I'm here when you're ready."},
           {"hero_staccato", "STACCATO: Last measure. I'll count us in."},
           {"hero_crescendo",
            "CRESCENDO: Put me where I can reach the others. I'll help them through."},
           {"hero_cacophony",
            "CACOPHONY: Leave me a little room. I think you'll like what happens."},
       }},
  };
}

}  // namespace lq::data
