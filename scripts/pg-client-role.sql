-- Prepares a PostgreSQL cluster for vivur-server, run once by a superuser in
-- template1 (every database the server creates copies it):
--   psql -d template1 -v owner=vivur -v client=vivur_client \
--        -v client_all=vivur_client_all -f scripts/pg-client-role.sql
-- owner: the server's own account (DatabaseUser), no superuser; it owns the
--        databases it creates. client: the role the statements a client wrote
--        run as (DatabaseClientUser), member of no role, owner of nothing.
-- client_all (optional): the role they run as for a caller who reads every
--        row of the document tables (DatabaseClientAllRowsUser), made like
--        client; the server gives it the client role's reads.
-- Run it in each database that existed before as well. Idempotent.
\set ON_ERROR_STOP 1

SELECT format('CREATE ROLE %I LOGIN CREATEDB NOSUPERUSER NOCREATEROLE', :'owner')
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'owner') \gexec
SELECT format('CREATE ROLE %I LOGIN NOINHERIT NOSUPERUSER NOCREATEDB NOCREATEROLE', :'client')
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'client') \gexec
\if :{?client_all}
SELECT format('CREATE ROLE %I LOGIN NOINHERIT NOSUPERUSER NOCREATEDB NOCREATEROLE', :'client_all')
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'client_all') \gexec
\endif

-- PUBLIC may signal the backends of its own role and read their statements:
-- clients would reach each other's. The server's account keeps both.
REVOKE EXECUTE ON FUNCTION pg_catalog.pg_terminate_backend(integer, bigint) FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION pg_catalog.pg_cancel_backend(integer) FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION pg_catalog.pg_stat_get_activity(integer) FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION pg_catalog.pg_stat_get_backend_activity(integer) FROM PUBLIC;
REVOKE SELECT ON pg_catalog.pg_stat_activity FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pg_catalog.pg_terminate_backend(integer, bigint), pg_catalog.pg_cancel_backend(integer),
  pg_catalog.pg_stat_get_activity(integer), pg_catalog.pg_stat_get_backend_activity(integer) TO :"owner";
GRANT SELECT ON pg_catalog.pg_stat_activity TO :"owner";

-- Volatile built-in functions do more than compute from their arguments and
-- read: they take advisory locks (which outlive a call and can fill the
-- cluster's lock table), change session settings, sleep, send
-- notifications, write large objects, run SQL text of their own, report on
-- the server. PUBLIC keeps only those whose effects end with the statement
-- or that are guarded by rights of their own (a sequence's), and those no
-- SQL can call (triggers, handlers, functions of internal arguments); the
-- server's account keeps all. vivur-server checks the client role against
-- the same list (platform/db/DbClientAccess.cpp) and refuses to serve it
-- otherwise. Databases made from template1 after this inherit it.
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', p.oid::regprocedure),
       format('GRANT EXECUTE ON FUNCTION %s TO %I', p.oid::regprocedure, :'owner')
  FROM pg_proc p
 WHERE p.pronamespace IN ('pg_catalog'::regnamespace, 'information_schema'::regnamespace)
   AND p.provolatile = 'v'
   AND p.prorettype NOT IN ('trigger'::regtype, 'event_trigger'::regtype, 'language_handler'::regtype,
                            'fdw_handler'::regtype, 'index_am_handler'::regtype, 'table_am_handler'::regtype,
                            'tsm_handler'::regtype)
   AND NOT ('internal'::regtype = ANY (p.proargtypes::oid[]))
   AND p.proname NOT IN ('clock_timestamp', 'timeofday', 'random', 'gen_random_uuid',
                         'nextval', 'currval', 'lastval', 'setval')
   AND (p.proacl IS NULL OR EXISTS (SELECT 1 FROM aclexplode(p.proacl) a
                                    WHERE a.grantee = 0 AND a.privilege_type = 'EXECUTE'))
 ORDER BY 1 \gexec

-- The statistics views and their functions tell how many rows each table
-- holds and how many were inserted and deleted, whatever rows the reader may
-- see: PUBLIC reads none of them; the server's account keeps them. (The
-- column statistics, pg_stats, leave out the tables under row security.)
-- vivur-server checks the client role against this too.
SELECT format('REVOKE SELECT ON %s FROM PUBLIC', c.oid::regclass),
       format('GRANT SELECT ON %s TO %I', c.oid::regclass, :'owner')
  FROM pg_class c
 WHERE c.relnamespace = 'pg_catalog'::regnamespace AND c.relkind = 'v'
   AND (c.relname LIKE 'pg\_stat\_%' OR c.relname LIKE 'pg\_statio\_%')
 ORDER BY 1 \gexec
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', p.oid::regprocedure),
       format('GRANT EXECUTE ON FUNCTION %s TO %I', p.oid::regprocedure, :'owner')
  FROM pg_proc p
 WHERE p.pronamespace = 'pg_catalog'::regnamespace AND p.proname LIKE 'pg\_stat\_get\_%'
 ORDER BY 1 \gexec
-- pg_class keeps each table's row and page counts as the last vacuum or
-- analysis found them: PUBLIC reads every other column of it.
REVOKE SELECT ON pg_catalog.pg_class FROM PUBLIC;
GRANT SELECT ON pg_catalog.pg_class TO :"owner";
SELECT format('GRANT SELECT (%s) ON pg_catalog.pg_class TO PUBLIC', string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum))
  FROM pg_attribute a
 WHERE a.attrelid = 'pg_catalog.pg_class'::regclass AND a.attnum > 0 AND NOT a.attisdropped
   AND a.attname NOT IN ('reltuples', 'relpages', 'relallvisible') \gexec
