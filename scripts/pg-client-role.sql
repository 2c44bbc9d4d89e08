-- Prepares a PostgreSQL cluster for vivur-server, run once by a superuser in
-- template1 (every database the server creates copies it):
--   psql -d template1 -v owner=vivur -v client=vivur_client -f scripts/pg-client-role.sql
-- owner: the server's own account (DatabaseUser), no superuser; it owns the
--        databases it creates. client: the role the statements a client wrote
--        run as (DatabaseClientUser), member of no role, owner of nothing.
-- Run it in each database that existed before as well. Idempotent.
\set ON_ERROR_STOP 1

SELECT format('CREATE ROLE %I LOGIN CREATEDB NOSUPERUSER NOCREATEROLE', :'owner')
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'owner') \gexec
SELECT format('CREATE ROLE %I LOGIN NOINHERIT NOSUPERUSER NOCREATEDB NOCREATEROLE', :'client')
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'client') \gexec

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
