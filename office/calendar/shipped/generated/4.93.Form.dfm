object ZfdForm1: TZfdForm
  Caption = 'يادداشتها و هشدارهاي تقويم'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
