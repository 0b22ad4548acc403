-- The bench's class record, as a district's server holds it: the room's login "raum", which
-- practises the class "Bench" whose thirty learners the writers store for; the teacher
-- "lehrerin", who teaches "Bench" and ten classes "Bezirk 1" ... "Bezirk 10" of thirty
-- learners with 33,334 exercises each (10,000,200 in all), over the last 200 days, right
-- with one 20-cent coin or too little with a 10-cent one; "csv_gross", who teaches
-- "Bezirk 1" only (1,000,020 exercises), and "csv_klein", who teaches "Klein", three learners
-- with 33,334 each (100,002), for the class CSV at two sizes.
CREATE ROLE raum LOGIN IN ROLE tamblo_lernende;
CREATE ROLE lehrerin LOGIN IN ROLE tamblo_lehrkraft;
CREATE ROLE csv_gross LOGIN IN ROLE tamblo_lehrkraft;
CREATE ROLE csv_klein LOGIN IN ROLE tamblo_lehrkraft;
INSERT INTO tamblo.klassen (name)
  SELECT 'Bench' UNION ALL SELECT 'Klein' UNION ALL SELECT 'Bezirk ' || i FROM generate_series(1, 10) i;
INSERT INTO tamblo.unterricht (lehrkraft, klasse_id)
  SELECT 'lehrerin', id FROM tamblo.klassen WHERE name <> 'Klein'
  UNION ALL SELECT 'csv_gross', id FROM tamblo.klassen WHERE name = 'Bezirk 1'
  UNION ALL SELECT 'csv_klein', id FROM tamblo.klassen WHERE name = 'Klein';
INSERT INTO tamblo.raeume (raum, klasse_id) SELECT 'raum', id FROM tamblo.klassen WHERE name = 'Bench';
INSERT INTO tamblo.lernende (klasse_id, name)
  SELECT k.id, 'Kind ' || i FROM tamblo.klassen k, generate_series(1, 30) i
  WHERE k.name <> 'Klein' OR i <= 3;
-- A class at a time, so that the sums' trigger sees a million rows at once, not ten; ids in
-- order, so that the key's index grows at its end.
DO $$
DECLARE k record;
BEGIN
  FOR k IN SELECT id FROM tamblo.klassen WHERE name <> 'Bench' LOOP
    INSERT INTO tamblo.uebungen (kennung, lernende_id, zeit_ms, level, rechnung_cent,
      zahlung_cent, gelegt, gelegt_stuecke, urteil, differenz_cent, abgelehnt, dauer_ms, legeart,
      wenigste, wenigste_stuecke)
    SELECT lpad(to_hex(l.id * 100000 + g), 32, '0')::uuid, l.id,
      (extract(epoch FROM now()) * 1000)::bigint - 1000 - g::bigint * 518400,
      1 + g % 6, 480, 500, CASE WHEN g % 5 = 0 THEN '\x0301'::bytea ELSE '\x0401'::bytea END, 1,
      CASE WHEN g % 5 = 0 THEN 2 ELSE 0 END, CASE WHEN g % 5 = 0 THEN -10 ELSE 0 END, false,
      2000 + g % 7000, g % 2, '\x0401'::bytea, 1
    FROM tamblo.lernende l, generate_series(1, 33334) g WHERE l.klasse_id = k.id;
  END LOOP;
END $$;
ANALYZE;
