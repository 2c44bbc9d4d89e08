object ZfdForm1: TZfdForm
  Caption = 'فهرست برگههاي شمارش كالا'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
