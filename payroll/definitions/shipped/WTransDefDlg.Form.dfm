object ZfdForm1: TZfdForm
  Caption = 'فیلدهای رخدادها'
  ClientWidth = 560
  ClientHeight = 560
  XMLData = '<ZFD/>'
end
