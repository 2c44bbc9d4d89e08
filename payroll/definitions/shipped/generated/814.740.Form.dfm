object ZfdForm1: TZfdForm
  Caption = 'فهرست واحدهاي سازماني'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
