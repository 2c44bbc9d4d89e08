object ZfdForm1: TZfdForm
  Caption = 'فیلدهای رخدادها'
  ClientWidth = 660
  ClientHeight = 765
  XMLData = '<ZFD/>'
end
