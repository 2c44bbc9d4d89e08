-- Version 305: payroll calendar of the system information (the upgrade sets
-- the base year to the current solar year).
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WDateIsLatin {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WBaseYear INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WBaseMonth INTEGER NOT NULL DEFAULT 0
GO
