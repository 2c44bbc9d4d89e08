object ZfdForm1: TZfdForm
  Caption = 'فهرست تفصيليها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
