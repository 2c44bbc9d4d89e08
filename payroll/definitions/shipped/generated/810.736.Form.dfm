object ZfdForm1: TZfdForm
  Caption = 'فیلدهای رخدادها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
