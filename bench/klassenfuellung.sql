-- The bench's class record: the two logins, the class "Bench" whose thirty learners the
-- writers store for, and the class "Ansicht" of thirty learners with 10,000 exercises each,
-- right with one 20-cent coin or too little with a 10-cent one, half of them in the last
-- minutes and the rest over the 120 days before.
CREATE ROLE raum LOGIN IN ROLE tamblo_lernende;
CREATE ROLE lehrerin LOGIN IN ROLE tamblo_lehrkraft;
INSERT INTO tamblo.klassen (name) VALUES ('Ansicht'), ('Bench');
INSERT INTO tamblo.lernende (klasse_id, name)
  SELECT k.id, 'Kind ' || i FROM tamblo.klassen k, generate_series(1, 30) i;
INSERT INTO tamblo.uebungen (kennung, lernende_id, zeit_ms, level, rechnung_cent, zahlung_cent,
  gelegt, gelegt_stuecke, urteil, differenz_cent, abgelehnt, dauer_ms, legeart, wenigste,
  wenigste_stuecke)
SELECT gen_random_uuid(), l.id,
  (extract(epoch FROM now()) * 1000)::bigint
    - CASE WHEN g % 2 = 0 THEN g * 30 ELSE g::bigint * 1037000 END,
  1 + g % 6, 480, 500, CASE WHEN g % 5 = 0 THEN '\x0301'::bytea ELSE '\x0401'::bytea END, 1,
  CASE WHEN g % 5 = 0 THEN 2 ELSE 0 END, CASE WHEN g % 5 = 0 THEN -10 ELSE 0 END, false,
  2000 + g % 7000, g % 2, '\x0401'::bytea, 1
FROM tamblo.lernende l JOIN tamblo.klassen k ON k.id = l.klasse_id,
  generate_series(1, 10000) g WHERE k.name = 'Ansicht';
ANALYZE;
