-- Version 212.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_LockedDate {DATETIME}
GO
