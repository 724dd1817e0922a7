// Writes the reference table of the review scheduler's tests: rating sequences on chosen days,
// each review's stability, difficulty and interval as ts-fsrs computes them with its default
// FSRS-6 parameters, day-based scheduling (no same-day learning steps) and no fuzz.
//   node tools/fsrs-reference/make-fixture.mjs > tests/app/review/fsrs-reference.txt
// The ctest fsrs-reference-current runs it again and compares, so the table cannot go stale.
import { fsrs, createEmptyCard } from "ts-fsrs";

const RETENTIONS = [0.9, 0.8, 0.95];
const CASES_PER_RETENTION = 40;
const MAX_REVIEWS = 12;
const DAY_MS = 86400000;
const BASE = Date.UTC(2026, 0, 1, 12, 0, 0);

// A small linear congruential generator: the table is the same on every machine.
let seed = 20260104;
function next() {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
}

console.log("# retention case day rating stability difficulty interval");
for (const retention of RETENTIONS) {
  const scheduler = fsrs({ request_retention: retention, enable_fuzz: false, enable_short_term: false });
  for (let c = 0; c < CASES_PER_RETENTION; c++) {
    let day = 0;
    let card = createEmptyCard(new Date(BASE));
    const reviews = 1 + Math.floor(next() * MAX_REVIEWS);
    for (let r = 0; r < reviews; r++) {
      const rating = 1 + Math.floor(next() * 4);
      const { card: after } = scheduler.next(card, new Date(BASE + day * DAY_MS), rating);
      console.log(`${retention} ${c} ${day} ${rating} ${after.stability.toFixed(6)} ` +
                  `${after.difficulty.toFixed(6)} ${after.scheduled_days}`);
      card = after;
      // The next review: on its due day, early, late, the same day, or much later.
      const pick = next();
      const interval = after.scheduled_days;
      if (pick < 0.4) day += interval;
      else if (pick < 0.6) day += Math.max(0, Math.floor(interval * next()));
      else if (pick < 0.8) day += interval + Math.floor(interval * 2 * next());
      else if (pick < 0.9) day += 0;
      else day += interval + Math.floor(200 * next());
    }
  }
}
