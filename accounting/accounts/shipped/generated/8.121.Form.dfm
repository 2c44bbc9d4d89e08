object ZfdForm1: TZfdForm
  Caption = 'واحدهاي پول (ارز)'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
