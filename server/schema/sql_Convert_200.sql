-- Version 200: code structure of goods and inventory centres.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatDefaultLevelCount INTEGER NOT NULL DEFAULT 3;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_MatDefaultDigitCount INTEGER NOT NULL DEFAULT 4;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICDefaultLevelCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_ICDefaultDigitCount INTEGER NOT NULL DEFAULT 4
GO
/*
  zsf_TransKindIsExt(kind): 1 for the outgoing inventory transaction kinds
  (issues, returns of receipts, end stock, count shortage, sending side of
  transfers), else 0. SQLite has it as a function of the server.
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_TransKindIsExt(AKind integer) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT CASE WHEN AKind BETWEEN 6 AND 17 OR AKind BETWEEN 24 AND 29
  OR AKind IN (36, 38, 44, 45) THEN 1 ELSE 0 END $$
GO
--#endif
