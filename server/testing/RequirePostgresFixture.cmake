# Read by CTest after the discovered test lists: the PostgreSQL half of the online tests runs
# against the one temporary cluster that the medal_online_postgres fixture starts and stops.
foreach(test IN LISTS test_online_TESTS)
    if(test MATCHES "Postgres")
        set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED medal_online_postgres)
    endif()
endforeach()
