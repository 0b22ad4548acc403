#include "klassenregeln.h"

namespace {

// Whether the exercise `n` can be counted: what the table's readers ask of a row, whoever
// wrote it. Only the row's own values, so that a row counts alike when it comes and when it
// goes.
std::string zaehlbar(const std::string& n) {
    return "coalesce(" + n + ".level BETWEEN 1 AND 6 AND " + n + ".urteil IN (0, 1, 2) AND " + n +
           ".rechnung_cent BETWEEN 0 AND " + n + ".zahlung_cent AND " + n +
           ".zahlung_cent <= 200000 AND " + n + ".dauer_ms BETWEEN 0 AND 86400000 AND (NOT " + n +
           ".abgelehnt OR " + n + ".urteil = 0) AND (" + n + ".urteil = 0) = (" + n +
           ".differenz_cent = 0) AND (" + n + ".urteil = 1) = (" + n + ".differenz_cent > 0) AND " +
           n + ".zeit_ms BETWEEN 1577836800000 AND (extract(epoch FROM " + n +
           ".eingetroffen) * 1000)::bigint + 300000, false)";
}

// The sums' columns after the key, in the table's order, each with what one exercise `n`
// adds to it: nothing but "unstimmig" for a row that cannot be counted (`s`). The one place
// that says what counts where; written out into each query, where the planner takes it row
// by row without a function call.
struct Summe {
    const char* Name;
    const char* Beitrag; // n: the exercise, s: whether it counts
};
constexpr Summe Summen[] = {
    {"anzahl", "1"},
    {"beurteilt", "(s AND NOT n.abgelehnt)::integer"},
    {"richtig", "(s AND n.urteil = 0 AND NOT n.abgelehnt)::integer"},
    {"richtig_wenigste",
     "(s AND n.urteil = 0 AND NOT n.abgelehnt AND n.gelegt_stuecke = n.wenigste_stuecke)::integer"},
    {"abgelehnt", "(s AND n.abgelehnt)::integer"},
    {"dauer_ms", "CASE WHEN s AND NOT n.abgelehnt THEN n.dauer_ms ELSE 0 END"},
    {"zu_viel_1", "(s AND n.urteil = 1 AND abs(n.differenz_cent) < 10)::integer"},
    {"zu_viel_10", "(s AND n.urteil = 1 AND abs(n.differenz_cent) BETWEEN 10 AND 99)::integer"},
    {"zu_viel_100", "(s AND n.urteil = 1 AND abs(n.differenz_cent) >= 100)::integer"},
    {"zu_wenig_1", "(s AND n.urteil = 2 AND abs(n.differenz_cent) < 10)::integer"},
    {"zu_wenig_10", "(s AND n.urteil = 2 AND abs(n.differenz_cent) BETWEEN 10 AND 99)::integer"},
    {"zu_wenig_100", "(s AND n.urteil = 2 AND abs(n.differenz_cent) >= 100)::integer"},
    {"unstimmig", "(NOT s)::integer"},
};

// Each exercise of `quelle` as n, with s, its day in the school's time zone and the level it
// counts under (0 for a row that makes no sense).
std::string jeUebung(const char* quelle) {
    return std::string("(SELECT n.*, x.s, CASE WHEN n.zeit_ms BETWEEN 0 AND 253402300799000"
                       " THEN (to_timestamp(n.zeit_ms / 1000.0) AT TIME ZONE e.zeitzone)::date"
                       " ELSE DATE '1970-01-01' END AS z_tag,"
                       " (CASE WHEN x.s THEN n.level ELSE 0 END)::smallint AS z_level FROM ") +
           quelle + " n CROSS JOIN tamblo.einstellungen e, LATERAL (SELECT " + zaehlbar("n") +
           " AS s) x) n";
}

std::string summiert(const char* quelle) {
    std::string sql = "SELECT n.lernende_id, n.z_tag AS tag, n.z_level AS level";
    for (const Summe& s : Summen)
        sql += std::string(", sum(") + s.Beitrag + ")::bigint AS " + s.Name;
    sql += ", max(CASE WHEN s THEN n.zeit_ms END) AS zuletzt_ms FROM " + jeUebung(quelle) +
           " GROUP BY n.lernende_id, n.z_tag, n.z_level";
    return sql;
}

// Takes the exercises of `quelle` out of their sums; a row that counts nothing more goes,
// and the last moment of a row still there is found again.
std::string abgezogen(const char* quelle) {
    std::string setzen;
    for (const Summe& s : Summen)
        setzen +=
            std::string(setzen.empty() ? "" : ", ") + s.Name + " = t." + s.Name + " - d." + s.Name;
    const std::string schluessel = " WHERE t.lernende_id = d.lernende_id AND t.tag = d.tag"
                                   " AND t.level = d.level";
    return "UPDATE tamblo.tage t SET " + setzen + " FROM (" + summiert(quelle) + ") d" +
           schluessel + ";" + " DELETE FROM tamblo.tage t USING (" + summiert(quelle) + ") d" +
           schluessel + " AND t.anzahl <= 0;" +
           " UPDATE tamblo.tage t SET zuletzt_ms = (SELECT max(u.zeit_ms) FROM tamblo.uebungen u"
           "  WHERE u.lernende_id = t.lernende_id AND u.level = t.level"
           "  AND u.zeit_ms >= extract(epoch FROM t.tag::timestamp AT TIME ZONE z.zone) * 1000"
           "  AND u.zeit_ms < extract(epoch FROM (t.tag + 1)::timestamp AT TIME ZONE z.zone)"
           "  * 1000 AND " +
           zaehlbar("u") + ") FROM (" + summiert(quelle) +
           ") d, (SELECT e.zeitzone AS zone FROM tamblo.einstellungen e) z" + schluessel +
           " AND t.level > 0;";
}

// A trigger function of the sums, run as the owner: the roles that add or delete
// exercises have no rights on the sums.
std::string ausloeserFunktion(const char* name, const std::string& rumpf) {
    return std::string("CREATE OR REPLACE FUNCTION tamblo.") + name +
           "() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER"
           " SET search_path = pg_catalog, pg_temp AS $$ BEGIN " +
           rumpf + " RETURN NULL; END $$";
}

std::vector<std::string> regeln() {
    std::vector<std::string> r = {
        "DO $$ BEGIN"
        " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tamblo_lernende') THEN"
        "  CREATE ROLE tamblo_lernende NOLOGIN; END IF;"
        " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tamblo_lehrkraft') THEN"
        "  CREATE ROLE tamblo_lehrkraft NOLOGIN; END IF;"
        " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tamblo_verwaltung') THEN"
        "  CREATE ROLE tamblo_verwaltung NOLOGIN; END IF;"
        " END $$",

        // Counts per denomination as the learner's record packs them (stueckzahlblob.h):
        // NULL for bytes that format cannot have made.
        R"sql(CREATE OR REPLACE FUNCTION tamblo.stueckzahlen(b bytea) RETURNS bigint[]
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  z bigint[] := array_fill(0::bigint, ARRAY[15]);
  p integer := 0; n integer := length(b); idx integer; vorige integer := -1;
  wert bigint; schiebe integer; byte integer;
BEGIN
  WHILE p < n LOOP
    idx := get_byte(b, p); p := p + 1;
    IF idx <= vorige OR idx >= 15 THEN RETURN NULL; END IF;
    vorige := idx; wert := 0; schiebe := 0;
    LOOP
      IF p >= n OR schiebe > 28 THEN RETURN NULL; END IF;
      byte := get_byte(b, p); p := p + 1;
      wert := wert | ((byte & 127)::bigint << schiebe);
      schiebe := schiebe + 7;
      EXIT WHEN byte < 128;
    END LOOP;
    IF wert = 0 OR wert > 2147483647 THEN RETURN NULL; END IF;
    z[idx + 1] := wert;
  END LOOP;
  RETURN z;
END $$)sql",

        // Why an exercise makes no sense, or NULL: the levels' bounds of the invoice, a
        // payment at most 10 euros above it, a time from 2020 to five minutes ahead of the
        // server's clock, the pieces laid and the fewest pieces as they add up, and the
        // verdict that follows from them.
        R"sql(CREATE OR REPLACE FUNCTION tamblo.uebung_grund(
  zeit_ms bigint, level integer, rechnung bigint, zahlung bigint, gelegt bytea,
  gelegt_stuecke integer, urteil integer, differenz bigint, abgelehnt boolean, dauer bigint,
  legeart integer, wenigste bytea, wenigste_stuecke integer) RETURNS text
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  werte constant bigint[] := ARRAY[1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000,
                                   10000, 20000, 50000];
  grenzen constant bigint[] := ARRAY[1000, 5000, 10000, 20000, 50000, 100000];
  g bigint[]; w bigint[]; wert bigint := 0; stuecke bigint := 0; rest bigint; faellig bigint;
BEGIN
  IF level IS NULL OR level NOT BETWEEN 1 AND 6 THEN RETURN 'level'; END IF;
  IF rechnung IS NULL OR zahlung IS NULL OR rechnung < 0 OR rechnung >= grenzen[level]
     OR zahlung < rechnung OR zahlung - rechnung > 1000
     OR differenz IS NULL OR abs(differenz) > 100000000 THEN
    RETURN 'betrag';
  END IF;
  IF zeit_ms IS NULL OR zeit_ms < 1577836800000
     OR zeit_ms > (extract(epoch FROM now()) * 1000)::bigint + 300000 THEN
    RETURN 'zeit';
  END IF;
  IF dauer IS NULL OR dauer NOT BETWEEN 0 AND 86400000 OR legeart IS NULL
     OR legeart NOT BETWEEN 0 AND 2 THEN
    RETURN 'dauer';
  END IF;
  IF gelegt IS NULL OR wenigste IS NULL THEN RETURN 'stuecke'; END IF;
  g := tamblo.stueckzahlen(gelegt);
  w := tamblo.stueckzahlen(wenigste);
  IF g IS NULL OR w IS NULL THEN RETURN 'stuecke'; END IF;
  FOR i IN 1..15 LOOP
    wert := wert + g[i] * werte[i];
    stuecke := stuecke + g[i];
  END LOOP;
  IF gelegt_stuecke IS DISTINCT FROM stuecke OR stuecke > 100000 THEN RETURN 'stuecke'; END IF;
  faellig := zahlung - rechnung;
  IF differenz <> wert - faellig
     OR urteil IS DISTINCT FROM (CASE WHEN differenz = 0 THEN 0 WHEN differenz > 0 THEN 1
                                      ELSE 2 END)
     OR abgelehnt IS NULL OR (abgelehnt AND urteil <> 0) THEN
    RETURN 'rueckgeld';
  END IF;
  rest := faellig; stuecke := 0;
  FOR i IN REVERSE 15..1 LOOP
    IF w[i] <> rest / werte[i] THEN RETURN 'rueckgeld'; END IF;
    stuecke := stuecke + w[i];
    rest := rest % werte[i];
  END LOOP;
  IF wenigste_stuecke IS DISTINCT FROM stuecke THEN RETURN 'rueckgeld'; END IF;
  RETURN NULL;
END $$)sql",

        // Left by an earlier build of this version: the counting now lies in the queries.
        "DROP FUNCTION IF EXISTS tamblo.zaehlung(tamblo.uebungen, text)",
        "DROP FUNCTION IF EXISTS tamblo.zaehlbar(tamblo.uebungen)",

        ausloeserFunktion("tage_dazu", TagessummenAus("neu") + ";"),
        ausloeserFunktion("tage_weg", abgezogen("alt")),
        ausloeserFunktion("tage_geaendert", abgezogen("alt") + TagessummenAus("neu") + ";"),
        "DROP TRIGGER IF EXISTS uebungen_dazu ON tamblo.uebungen",
        "DROP TRIGGER IF EXISTS uebungen_weg ON tamblo.uebungen",
        "DROP TRIGGER IF EXISTS uebungen_geaendert ON tamblo.uebungen",
        "CREATE TRIGGER uebungen_dazu AFTER INSERT ON tamblo.uebungen REFERENCING NEW TABLE AS neu"
        " FOR EACH STATEMENT EXECUTE FUNCTION tamblo.tage_dazu()",
        "CREATE TRIGGER uebungen_weg AFTER DELETE ON tamblo.uebungen REFERENCING OLD TABLE AS alt"
        " FOR EACH STATEMENT EXECUTE FUNCTION tamblo.tage_weg()",
        "CREATE TRIGGER uebungen_geaendert AFTER UPDATE ON tamblo.uebungen"
        " REFERENCING OLD TABLE AS alt NEW TABLE AS neu"
        " FOR EACH STATEMENT EXECUTE FUNCTION tamblo.tage_geaendert()",

        // The room's one door for exercises. The learner must be of a class assigned to the
        // login the machine connected with; a refusal is noted without the learner's name.
        R"sql(CREATE OR REPLACE FUNCTION tamblo.uebung_eintragen(
  p_kennung uuid, p_rechner text, p_klasse text, p_name text, p_zeit_ms bigint,
  p_level integer, p_rechnung bigint, p_zahlung bigint, p_gelegt bytea,
  p_gelegt_stuecke integer, p_urteil integer, p_differenz bigint, p_abgelehnt boolean,
  p_dauer bigint, p_legeart integer, p_wenigste bytea, p_wenigste_stuecke integer,
  p_wiederholung boolean)
RETURNS text LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE l_id bigint; grund text;
BEGIN
  IF p_kennung IS NULL OR p_wiederholung IS NULL THEN RETURN 'regel'; END IF;
  grund := tamblo.uebung_grund(p_zeit_ms, p_level, p_rechnung, p_zahlung, p_gelegt,
    p_gelegt_stuecke, p_urteil, p_differenz, p_abgelehnt, p_dauer, p_legeart, p_wenigste,
    p_wenigste_stuecke);
  IF grund IS NULL THEN
    SELECT l.id INTO l_id FROM tamblo.lernende l
      JOIN tamblo.klassen k ON k.id = l.klasse_id
      JOIN tamblo.raeume r ON r.klasse_id = k.id
      WHERE r.raum = session_user AND k.name = p_klasse AND l.name = p_name;
    IF l_id IS NULL THEN grund := 'lernende'; END IF;
  END IF;
  IF grund IS NULL THEN
    INSERT INTO tamblo.uebungen (kennung, lernende_id, zeit_ms, level, rechnung_cent,
      zahlung_cent, gelegt, gelegt_stuecke, urteil, differenz_cent, abgelehnt, dauer_ms,
      legeart, wenigste, wenigste_stuecke, wiederholung)
    VALUES (p_kennung, l_id, p_zeit_ms, p_level, p_rechnung, p_zahlung, p_gelegt,
      p_gelegt_stuecke, p_urteil, p_differenz, p_abgelehnt, p_dauer, p_legeart, p_wenigste,
      p_wenigste_stuecke, p_wiederholung)
    ON CONFLICT (kennung) DO NOTHING;
    RETURN NULL;
  END IF;
  INSERT INTO tamblo.abweisungen (kennung, raum, rechner, grund)
    VALUES (p_kennung, session_user, left(coalesce(p_rechner, ''), 200), grund)
    ON CONFLICT (kennung) DO NOTHING;
  RETURN grund;
END $$)sql",

        // A teacher makes a class, which she then teaches; one that is there already is
        // hers or refused.
        R"sql(CREATE OR REPLACE FUNCTION tamblo.klasse_anlegen(p_name text) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE k_id integer; n text := normalize(p_name, NFC);
BEGIN
  IF NOT pg_has_role(session_user, 'tamblo_lehrkraft', 'MEMBER') THEN
    RAISE EXCEPTION 'only a teacher makes a class' USING ERRCODE = '42501';
  END IF;
  SELECT id INTO k_id FROM tamblo.klassen WHERE name = n;
  IF k_id IS NULL THEN
    INSERT INTO tamblo.klassen (name) VALUES (n) RETURNING id INTO k_id;
    INSERT INTO tamblo.unterricht (lehrkraft, klasse_id) VALUES (session_user, k_id);
    RETURN 'neu';
  END IF;
  IF EXISTS (SELECT FROM tamblo.unterricht WHERE lehrkraft = session_user
             AND klasse_id = k_id) THEN
    RETURN 'da';
  END IF;
  RAISE EXCEPTION 'the class % is taught by another teacher', n
    USING ERRCODE = '42501', HINT = 'tamblo:klasse_fremd';
END $$)sql",

        // A teacher chooses aimed practice for a class of hers, or turns it off.
        R"sql(CREATE OR REPLACE FUNCTION tamblo.klasse_gezielt_setzen(p_name text, p_an boolean)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF p_an IS NULL THEN
    RAISE EXCEPTION 'aimed practice is on or off' USING ERRCODE = '22023';
  END IF;
  UPDATE tamblo.klassen k SET gezielt = p_an WHERE k.name = p_name
    AND EXISTS (SELECT FROM tamblo.unterricht u WHERE u.klasse_id = k.id
                AND u.lehrkraft = session_user);
  IF NOT FOUND THEN
    RAISE EXCEPTION 'the class % is not taught by %', p_name, session_user
      USING ERRCODE = '42501';
  END IF;
END $$)sql",

        // Which of the classes named are on the server and taught by others: a teacher's
        // class list may not make them again, nor add to them.
        R"sql(CREATE OR REPLACE FUNCTION tamblo.klassen_fremd(p_namen text[])
RETURNS SETOF text LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
SELECT k.name FROM tamblo.klassen k WHERE k.name = ANY (p_namen)
  AND NOT EXISTS (SELECT FROM tamblo.unterricht u WHERE u.klasse_id = k.id
                  AND u.lehrkraft = session_user) $$)sql",

        // The refusals of the rooms that the teacher's classes practise in, per machine.
        R"sql(CREATE OR REPLACE FUNCTION tamblo.abweisungen_meiner_klassen()
RETURNS TABLE (raum text, rechner text, grund text, anzahl bigint, zuletzt timestamptz)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
SELECT a.raum, a.rechner, a.grund, count(*), max(a.eingetroffen) FROM tamblo.abweisungen a
WHERE a.raum IN (SELECT r.raum FROM tamblo.raeume r
                 JOIN tamblo.unterricht u ON u.klasse_id = r.klasse_id
                 WHERE u.lehrkraft = session_user)
GROUP BY a.raum, a.rechner, a.grund ORDER BY a.raum, a.rechner, a.grund $$)sql",

        // The administration makes a teacher's or a room's login, or sets its password (a
        // SCRAM verifier, never the password itself); the owner also the administration's.
        // A role of any other kind is not touched.
        R"sql(CREATE OR REPLACE FUNCTION tamblo.anmeldung_anlegen(art text, login text,
  verifier text) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE gruppe text; r pg_roles%ROWTYPE; da boolean;
BEGIN
  gruppe := CASE art WHEN 'lehrkraft' THEN 'tamblo_lehrkraft'
                     WHEN 'raum' THEN 'tamblo_lernende'
                     WHEN 'verwaltung' THEN 'tamblo_verwaltung' END;
  IF gruppe IS NULL THEN
    RAISE EXCEPTION 'no such kind of login: %', art USING ERRCODE = '22023';
  END IF;
  -- The administration's own logins are the owner's to make.
  IF art = 'verwaltung' AND NOT pg_has_role(session_user,
       (SELECT nspowner FROM pg_namespace WHERE nspname = 'tamblo'), 'MEMBER') THEN
    RAISE EXCEPTION 'only the owner makes logins of the administration'
      USING ERRCODE = '42501';
  END IF;
  IF login IS NULL OR login !~ '^[a-z_][a-z0-9_]{0,62}$' OR login ~ '^(pg_|tamblo_)' THEN
    RAISE EXCEPTION 'not a login name: %', login USING ERRCODE = '22023',
      HINT = 'tamblo:login_name';
  END IF;
  IF verifier IS NOT NULL AND verifier !~
     '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$' THEN
    RAISE EXCEPTION 'not a SCRAM verifier' USING ERRCODE = '22023';
  END IF;
  SELECT * INTO r FROM pg_roles WHERE rolname = login;
  da := FOUND;
  IF da THEN
    IF r.rolsuper OR r.rolcreaterole OR r.rolcreatedb OR r.rolreplication OR r.rolbypassrls
       OR NOT EXISTS (SELECT FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid
                      WHERE m.member = r.oid AND g.rolname = gruppe)
       OR EXISTS (SELECT FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid
                  WHERE m.member = r.oid AND g.rolname <> gruppe) THEN
      RAISE EXCEPTION 'the role % is there and is not a % login', login, art
        USING ERRCODE = '42501', HINT = 'tamblo:login_fremd';
    END IF;
  ELSE
    EXECUTE format('CREATE ROLE %I LOGIN IN ROLE %I', login, gruppe);
  END IF;
  IF verifier IS NOT NULL THEN
    EXECUTE format('ALTER ROLE %I PASSWORD %L', login, verifier);
  END IF;
  RETURN CASE WHEN da THEN 'da' ELSE 'neu' END;
END $$)sql",

        // The first moment whose exercises are kept: the school year's first day, as many
        // school years before the current one as the administration keeps them after their
        // own.
        R"sql(CREATE OR REPLACE FUNCTION tamblo.aufbewahrungsgrenze() RETURNS timestamptz
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
SELECT make_timestamptz(extract(year FROM o)::integer
  - CASE WHEN extract(month FROM o) >= e.schuljahr_monat THEN 0 ELSE 1 END
  - e.aufbewahrung_schuljahre, e.schuljahr_monat, 1, 0, 0, 0, e.zeitzone)
FROM tamblo.einstellungen e, LATERAL (SELECT now() AT TIME ZONE e.zeitzone AS o) x $$)sql",

        // How much a class holds, for the administration's question before it deletes one:
        // counts only, never a name.
        R"sql(CREATE OR REPLACE FUNCTION tamblo.klasse_umfang(p_name text)
RETURNS TABLE (lernende bigint, uebungen bigint)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
SELECT (SELECT count(*) FROM tamblo.lernende l WHERE l.klasse_id = k.id),
       (SELECT count(*) FROM tamblo.uebungen u JOIN tamblo.lernende l ON l.id = u.lernende_id
        WHERE l.klasse_id = k.id)
FROM tamblo.klassen k WHERE k.name = p_name $$)sql",

        // The school's time zone, and the sums' days counted again in it.
        R"sql(CREATE OR REPLACE FUNCTION tamblo.zeitzone_setzen(p_zone text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_timezone_names WHERE name = p_zone) THEN
    RAISE EXCEPTION 'no such time zone: %', p_zone USING ERRCODE = '22023';
  END IF;
  UPDATE tamblo.einstellungen SET zeitzone = p_zone;
  DELETE FROM tamblo.tage;
  )sql" + TagessummenAus("tamblo.uebungen") +
            R"sql(;
END $$)sql",

        R"sql(CREATE OR REPLACE FUNCTION tamblo.aufraeumen() RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE grenze timestamptz := tamblo.aufbewahrungsgrenze(); n bigint;
BEGIN
  DELETE FROM tamblo.uebungen WHERE zeit_ms < (extract(epoch FROM grenze) * 1000)::bigint;
  GET DIAGNOSTICS n = ROW_COUNT;
  DELETE FROM tamblo.abweisungen WHERE eingetroffen < grenze;
  RETURN n;
END $$)sql",

        // The rights, from nothing: what someone granted or allowed by hand goes.
        "REVOKE ALL ON SCHEMA tamblo FROM PUBLIC",
        "REVOKE ALL ON ALL TABLES IN SCHEMA tamblo"
        " FROM PUBLIC, tamblo_lernende, tamblo_lehrkraft, tamblo_verwaltung",
        "REVOKE ALL ON ALL SEQUENCES IN SCHEMA tamblo"
        " FROM PUBLIC, tamblo_lernende, tamblo_lehrkraft, tamblo_verwaltung",
        "REVOKE ALL ON ALL FUNCTIONS IN SCHEMA tamblo"
        " FROM PUBLIC, tamblo_lernende, tamblo_lehrkraft, tamblo_verwaltung",
        "DO $$ DECLARE p record; BEGIN"
        " FOR p IN SELECT policyname, tablename FROM pg_policies WHERE schemaname = 'tamblo' LOOP"
        "  EXECUTE format('DROP POLICY %I ON tamblo.%I', p.policyname, p.tablename);"
        " END LOOP; END $$",
    };
    for (const char* tabelle :
         {"klassen", "lernende", "uebungen", "tage", "unterricht", "raeume", "abweisungen"})
        r.push_back(std::string("ALTER TABLE tamblo.") + tabelle + " ENABLE ROW LEVEL SECURITY");

    const std::string meine = "SELECT u.klasse_id FROM tamblo.unterricht u"
                              " WHERE u.lehrkraft = current_user";
    const std::string desRaums = "SELECT r.klasse_id FROM tamblo.raeume r"
                                 " WHERE r.raum = current_user";
    const std::string meineLernenden =
        "SELECT l.id FROM tamblo.lernende l JOIN tamblo.unterricht u ON u.klasse_id = l.klasse_id"
        " WHERE u.lehrkraft = current_user";
    const std::string alles = " USING (true) WITH CHECK (true)";
    for (const std::string& sql : {
             "CREATE POLICY lehrkraft_liest ON tamblo.klassen FOR SELECT TO tamblo_lehrkraft"
             " USING (id IN (" +
                 meine + "))",
             "CREATE POLICY raum_liest ON tamblo.klassen FOR SELECT TO tamblo_lernende"
             " USING (id IN (" +
                 desRaums + "))",
             "CREATE POLICY verwaltung_pflegt ON tamblo.klassen FOR ALL TO tamblo_verwaltung" +
                 alles,
             "CREATE POLICY lehrkraft_pflegt ON tamblo.lernende FOR ALL TO tamblo_lehrkraft"
             " USING (klasse_id IN (" +
                 meine + ")) WITH CHECK (klasse_id IN (" + meine + "))",
             "CREATE POLICY raum_liest ON tamblo.lernende FOR SELECT TO tamblo_lernende"
             " USING (klasse_id IN (" +
                 desRaums + "))",
             "CREATE POLICY lehrkraft_liest ON tamblo.uebungen FOR SELECT TO tamblo_lehrkraft"
             " USING (lernende_id IN (" +
                 meineLernenden + "))",
             "CREATE POLICY lehrkraft_liest ON tamblo.tage FOR SELECT TO tamblo_lehrkraft"
             " USING (lernende_id IN (" +
                 meineLernenden + "))",
             std::string("CREATE POLICY lehrkraft_liest ON tamblo.unterricht FOR SELECT"
                         " TO tamblo_lehrkraft USING (lehrkraft = current_user)"),
             "CREATE POLICY verwaltung_pflegt ON tamblo.unterricht FOR ALL TO tamblo_verwaltung" +
                 alles,
             std::string("CREATE POLICY raum_liest ON tamblo.raeume FOR SELECT"
                         " TO tamblo_lernende USING (raum = current_user)"),
             "CREATE POLICY verwaltung_pflegt ON tamblo.raeume FOR ALL TO tamblo_verwaltung" +
                 alles,
         })
        r.push_back(sql);

    for (const char* sql : {
             "GRANT USAGE ON SCHEMA tamblo TO tamblo_lernende, tamblo_lehrkraft,"
             " tamblo_verwaltung",
             "GRANT SELECT ON tamblo.version TO tamblo_lernende, tamblo_lehrkraft,"
             " tamblo_verwaltung",
             "GRANT SELECT ON tamblo.klassen, tamblo.lernende, tamblo.raeume TO tamblo_lernende",
             "GRANT EXECUTE ON FUNCTION tamblo.uebung_eintragen(uuid, text, text, text, bigint,"
             " integer, bigint, bigint, bytea, integer, integer, bigint, boolean, bigint, integer,"
             " bytea, integer, boolean) TO tamblo_lernende",
             "GRANT SELECT ON tamblo.klassen, tamblo.unterricht, tamblo.uebungen, tamblo.tage,"
             " tamblo.einstellungen TO tamblo_lehrkraft",
             "GRANT SELECT, INSERT, UPDATE, DELETE ON tamblo.lernende TO tamblo_lehrkraft",
             "GRANT EXECUTE ON FUNCTION tamblo.klasse_anlegen(text), tamblo.klassen_fremd(text[]),"
             " tamblo.abweisungen_meiner_klassen(), tamblo.klasse_gezielt_setzen(text, boolean)"
             " TO tamblo_lehrkraft",
             "GRANT SELECT, INSERT, UPDATE, DELETE ON tamblo.klassen, tamblo.unterricht,"
             " tamblo.raeume TO tamblo_verwaltung",
             "GRANT SELECT, UPDATE ON tamblo.einstellungen TO tamblo_verwaltung",
             "GRANT EXECUTE ON FUNCTION tamblo.anmeldung_anlegen(text, text, text),"
             " tamblo.aufraeumen(), tamblo.aufbewahrungsgrenze(), tamblo.klasse_umfang(text),"
             " tamblo.zeitzone_setzen(text) TO tamblo_verwaltung",
         })
        r.emplace_back(sql);
    return r;
}

} // namespace

std::string Tagessummen(const char* quelle) {
    return summiert(quelle);
}

std::string TagessummenAus(const char* quelle) {
    std::string setzen;
    for (const Summe& s : Summen)
        setzen += std::string(setzen.empty() ? "" : ", ") + s.Name + " = t." + s.Name +
                  " + excluded." + s.Name;
    return "INSERT INTO tamblo.tage AS t " + summiert(quelle) +
           " ON CONFLICT (lernende_id, tag, level) DO UPDATE SET " + setzen +
           ", zuletzt_ms = greatest(t.zuletzt_ms, excluded.zuletzt_ms)";
}

const std::vector<std::string>& KlassenRegeln() {
    static const std::vector<std::string> alle = regeln();
    return alle;
}
