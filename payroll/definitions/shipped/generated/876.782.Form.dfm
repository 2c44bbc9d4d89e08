object ZfdForm1: TZfdForm
  Caption = 'روشهاي صدور اطلاعات رخدادها به فايل Text'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
