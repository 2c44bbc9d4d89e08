-- Version 101: abbreviations of units and currencies, other names of departments.
ALTER TABLE _Units ADD COLUMN ut_Abbrev VARCHAR(30)
GO
ALTER TABLE _CurrUnits ADD COLUMN cu_Abbrev VARCHAR(30)
GO
ALTER TABLE _Depts ADD COLUMN dpt_OtherName VARCHAR(255)
GO
UPDATE _Units SET ut_Abbrev = ut_Name WHERE ut_Abbrev IS NULL
GO
UPDATE _CurrUnits SET cu_Abbrev = cu_Name WHERE cu_Abbrev IS NULL
GO
